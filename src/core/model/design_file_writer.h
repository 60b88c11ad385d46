// The design file writer: version "1.4.1", the current format, or "1.5" for
// a design that carries an imported hull (writing such a design as "1.4.1"
// would drop the hull and change the design when it is opened again).
#pragma once

#include <string>

#include "core/model/hull_model.h"

namespace kv {

// "1.5" when the design carries an imported hull or any vertex or segment
// refers to one, "1.4.1" otherwise.
std::string DesignFileVersion(const Design& d);

// The whole file as text: one value a line, CRLF line ends, "." decimals,
// every double written so that it reads back to the same value.
std::string WriteDesignText(const Design& d);

struct DesignSaveResult {
  bool ok = false;
  std::string message;  // the user's message when !ok; names the file
};

// The message of a failed save, with the file's name and why it failed.
std::string SaveFailedMessage(const std::string& path, int error);

// Writes the design file at `path` through ReplaceFileContents (a new file in
// the same folder, flushed to the disk and renamed over the old one; a
// symbolic link is followed), so a failed save never damages an earlier
// file and leaves nothing behind. A design holding a value that is not a
// finite number is not written. Does not touch the design (designModified is
// the caller's).
DesignSaveResult SaveDesignFile(const Design& d, const std::string& path);

}  // namespace kv
