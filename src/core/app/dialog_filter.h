// The texts of the file dialogs' filter lists, as callers pass them:
// "Txt Files (*.TXT)|*.TXT|All Files (*.*)|*.*".
#pragma once

#include <string>
#include <string_view>

namespace kv {

// The filter as the dialog takes it: every "|" and every ":" becomes a NUL,
// and two NULs end it.
std::string ConvertFilter(std::string_view filter);

// The part of a text before its first NUL.
std::string TrimAtNul(std::string_view text);

// The n-th description and pattern (1-based) of a converted filter, joined by
// their NUL; empty for any n that names no pair.
std::string FilterPart(std::string_view filterText, int n);

}  // namespace kv
