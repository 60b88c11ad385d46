// The design file reader: every version from "1.0.0" to "1.5".
//
// A file is read whole into a fresh Design; the caller swaps it in only when
// the read succeeded, so a bad file never leaves a half-read design behind.
// Every count is checked against what the rest of the file can still hold
// before a list is allocated, and every id against its list.
#pragma once

#include <string>
#include <string_view>

#include "core/model/hull_model.h"

namespace kv {

// The versions a caller accepts: File > Open reads them all, the wizard's
// read-back only those its generators write.
enum class DesignVersions { All, Wizard };

struct DesignReadResult {
  bool ok = false;
  Design design;            // the design read (designPath etc. left empty)
  std::string versionRead;  // the file's first item (designVersionRead)
  std::string problem;      // what was wrong, for tests and logs; never shown
};

// The one message the user sees for a file that cannot be read.
inline constexpr const char* kCorruptFileMessage = "Error opening file - File is corrupt";

// Files larger than this are refused before they are read: no design comes
// near it, and it keeps a hostile file from exhausting memory.
inline constexpr std::size_t kMaxDesignFileBytes = 256u * 1024u * 1024u;

// Reads a design from the bytes of a design file (CRLF or LF lines).
DesignReadResult ReadDesignText(std::string_view bytes, DesignVersions versions = DesignVersions::All);

// Reads the design file at `path`: a regular file only (a pipe, a folder or a
// device is refused without waiting on it).
DesignReadResult ReadDesignFile(const std::string& path, DesignVersions versions = DesignVersions::All);

}  // namespace kv
