// Open and save file dialogs built from filter strings of the form
// "KVL Files (*.KVL)|*.KVL|All Files (*.*)|*.*". Extensions match
// case-insensitively. Tests install a responder that answers with a path.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QFileDialog;
class QWidget;

namespace kv::platform {

struct FileFilter {
  std::string description;            // "KVL Files (*.KVL)"
  std::vector<std::string> patterns;  // {"*.KVL"}
};

// Splits "desc|pattern|desc|pattern" (patterns may be ";"-separated). A
// malformed string (odd number of fields) gives the complete pairs only.
std::vector<FileFilter> parseFilterString(const std::string& filter);

// Whether a file name (without its folder) matches one of the filter's
// patterns. Letters match whatever their case ("boat.kvl" matches "*.KVL"),
// and "*.*" matches every name, with or without a dot, as users expect.
bool matchesFilter(const FileFilter& filter, const std::string& fileName);

// The filter in the form the dialog shows and matches: the description
// without its trailing "(...)" followed by the patterns in parentheses, "*.*"
// written as "*" ("All Files (*)").
std::string dialogNameFilter(const FileFilter& filter);

struct FileDialogRequest {
  bool save = false;
  std::string title;
  std::string filter;   // the "|" form above
  int filterIndex = 1;  // 1-based, as the filter strings count
  std::string initialDir;
  std::string initialName;
  std::string defaultExtension;  // without the dot, appended on save when none given
};

// The chosen path (UTF-8), or nullopt when the user cancelled. With no
// responder on a platform without a screen (offscreen tests) nobody could
// answer: the dialog counts as cancelled instead of waiting for ever.
std::optional<std::string> runFileDialog(const FileDialogRequest& request);

// The dialog runFileDialog shows, built and not yet shown (Qt's own dialog,
// names matched without regard to case). The caller owns it.
QFileDialog* createFileDialog(const FileDialogRequest& request, QWidget* parent = nullptr);

using FileDialogResponder = std::function<std::optional<std::string>(const FileDialogRequest&)>;
FileDialogResponder setFileDialogResponder(FileDialogResponder responder);

}  // namespace kv::platform
