// The new-design templates that ship beside the program: the design file's
// items from the hull length to the end vertices, one value a line, without
// the version line, the plan lists, the panel kinds, the bulkheads, the
// distance between cockpits and the flotation switch. A tandem template has
// one paddler weight line where a single one has two. The design file
// reader reads them (design_file_reader.cpp), with the same checks.
#pragma once

#include <string>
#include <string_view>

#include "core/model/design_file_reader.h"

namespace kv {

enum class TemplateKind { Single, Tandem };

// Reads a template into a fresh design. Every id is checked against its
// list and every count against what the rest of the text can hold, as for a
// design file; `problem` says what was wrong.
DesignReadResult ReadDesignTemplateText(std::string_view bytes, TemplateKind kind);
DesignReadResult ReadDesignTemplateFile(const std::string& path, TemplateKind kind);

}  // namespace kv
