// The imported-design block that follows the plates in a version "1.5"
// design file, read and written.
#pragma once

#include <string>

#include "core/model/hull_model.h"

namespace kv {

class DesignLines;

// Reads the block into `d.imported` and derives its stations and handle
// lengths. A block whose first line is 0 carries no imported design.
void ReadYakBlock(DesignLines& in, Design& d);

// Appends the block for `d` (its first line "1" with the whole block, or the
// single line "0" when the design carries no imported hull) to `out`, each
// line ended by CRLF.
void WriteYakBlock(const Design& d, std::string& out);
// The whole block ("1" first) of one imported hull.
void WriteYakBlock(const ImportedDesign& yak, std::string& out);

}  // namespace kv
