/*
 * Wraps the platform file dialog in the open and save calls the program uses. OpenFileDialog and
 * SaveFileDialog fold their options into a flag word and pass everything to runDialog. runDialog
 * builds the request, runs it, and writes either the user's choice or the cleared cancel state
 * back into the caller's arguments. askOpenFile and askSaveFile supply the usual defaults. The
 * outcome of the latest dialog is kept in file-level state that lastDialogResult and
 * lastDialogError read.
 */
#include "ui/app/common_dialog.h"

#include <filesystem>

#include "core/app/dialog_filter.h"
#include "platform/file_dialog.h"

namespace kv::mCommonDialog {

namespace {

// Shared by every dialog: runDialog zeroes both at its start and sets the result to 1 only after
// OK.
int g_lastResult = 0;
int g_lastError = 0;

std::string nameOnly(const std::string& path) { return std::filesystem::path(path).filename().string(); }

bool runDialog(bool save, std::string& fileName, std::string& fileTitle, std::string& filter,
               int& filterIndex, const std::string& initialFolder, const std::string& title,
               const std::string& defaultExtension, int& flags, int usedFlags) {
  g_lastResult = 0;
  g_lastError = 0;
  platform::FileDialogRequest request;
  request.save = save;
  request.title = title;
  request.filter = filter;
  request.filterIndex = filterIndex;
  request.initialDir = initialFolder;
  request.initialName = TrimAtNul(fileName);
  request.defaultExtension = defaultExtension;
  const auto chosen = platform::runFileDialog(request);
  // A null answer and an empty path both count as cancel, and the filter and flags are wiped as
  // well.
  if (!chosen || chosen->empty()) {
    fileName.clear();
    fileTitle.clear();
    filter.clear();
    flags = 0;
    return false;
  }
  g_lastResult = 1;
  fileName = TrimAtNul(*chosen);
  fileTitle = nameOnly(fileName);
  flags = usedFlags;
  // On OK the whole filter text is replaced by the single pair at filterIndex, so a filter
  // variable that is reused afterwards no longer holds the other pairs.
  filter = FilterPart(ConvertFilter(filter), filterIndex);
  return true;
}

}  // namespace

int lastDialogResult() { return g_lastResult; }
int lastDialogError() { return g_lastError; }

bool OpenFileDialog(std::string& fileName, std::string& fileTitle, bool fileMustExist, bool multiSelect,
                    bool& readOnly, bool hideReadOnly, std::string& filter, int& filterIndex,
                    const std::string& initialFolder, const std::string& title,
                    const std::string& defaultExtension, QWidget* owner, int& flags) {
  (void)owner;  // our dialogs centre on the active window
  // Hook and template bits are dropped and the options are ORed in. For example, flags 0x21 with
  // fileMustExist become 0x1 | 0x1000 = 0x1001, which is written back on OK.
  int used = flags & ~(kEnableHook | kEnableTemplate);
  if (fileMustExist) used |= kFileMustExist;
  if (multiSelect) used |= kAllowMultiSelect;
  if (readOnly) used |= kReadOnly;
  if (hideReadOnly) used |= kHideReadOnly;
  return runDialog(false, fileName, fileTitle, filter, filterIndex, initialFolder, title, defaultExtension,
                   flags, used);
}

bool SaveFileDialog(std::string& fileName, std::string& fileTitle, bool overwritePrompt, std::string& filter,
                    int& filterIndex, const std::string& initialFolder, const std::string& title,
                    const std::string& defaultExtension, QWidget* owner, int& flags) {
  (void)owner;
  // Save always adds kHideReadOnly. For example, flags 0 with overwritePrompt come back as 0x6 on
  // OK.
  int used = (flags & ~(kEnableHook | kEnableTemplate)) | kHideReadOnly;
  if (overwritePrompt) used |= kOverwritePrompt;
  return runDialog(true, fileName, fileTitle, filter, filterIndex, initialFolder, title, defaultExtension,
                   flags, used);
}

std::string askOpenFile(const std::string& filter, const std::string& defaultExtension, QWidget* owner,
                        const std::string& initialName) {
  std::string name = initialName;
  std::string title;
  std::string f = filter;
  int index = 1;
  int flags = 0;
  bool readOnly = false;
  // Requires an existing file and allows a single selection; readOnly is a local that the dialog
  // leaves as it is.
  if (!OpenFileDialog(name, title, true, false, readOnly, false, f, index, "", "", defaultExtension, owner,
                      flags)) {
    return {};
  }
  // On cancel this never runs: runDialog has already cleared name, and the empty text is returned
  // above.
  return name;
}

std::string askSaveFile(const std::string& filter, const std::string& defaultExtension, QWidget* owner,
                        const std::string& initialName) {
  std::string name = initialName;
  std::string title;
  std::string f = filter;
  int index = 1;
  int flags = 0;
  if (!SaveFileDialog(name, title, true, f, index, "", "", defaultExtension, owner, flags)) return {};
  return name;
}

}  // namespace kv::mCommonDialog
