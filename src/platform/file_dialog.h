// Open and save file dialogs built from filter strings of the form
// "KVL Files (*.KVL)|*.KVL|All Files (*.*)|*.*". Extensions match
// case-insensitively. Tests install a responder that answers with a path.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kv::platform {

struct FileFilter {
  std::string description;            // "KVL Files (*.KVL)"
  std::vector<std::string> patterns;  // {"*.KVL"}
};

// Splits "desc|pattern|desc|pattern" (patterns may be ";"-separated). A
// malformed string (odd number of fields) gives the complete pairs only.
std::vector<FileFilter> parseFilterString(const std::string& filter);

struct FileDialogRequest {
  bool save = false;
  std::string title;
  std::string filter;         // the "|" form above
  int filterIndex = 1;        // 1-based, as the filter strings count
  std::string initialDir;
  std::string initialName;
  std::string defaultExtension;  // without the dot, appended on save when none given
};

// The chosen path (UTF-8), or nullopt when the user cancelled.
std::optional<std::string> runFileDialog(const FileDialogRequest& request);

using FileDialogResponder = std::function<std::optional<std::string>(const FileDialogRequest&)>;
FileDialogResponder setFileDialogResponder(FileDialogResponder responder);

}  // namespace kv::platform
