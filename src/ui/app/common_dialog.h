// The two file dialog functions every file name of the program goes through:
// designs, window layouts and the exports. Every setting is passed by
// reference and the user's choice is written back into the same arguments.
#pragma once

#include <QWidget>
#include <string>

namespace kv::mCommonDialog {

// The dialog flags the callers have always passed, kept for them.
inline constexpr int kReadOnly = 0x1;
inline constexpr int kOverwritePrompt = 0x2;
inline constexpr int kHideReadOnly = 0x4;
inline constexpr int kEnableHook = 0x20;
inline constexpr int kEnableTemplate = 0x40;
inline constexpr int kAllowMultiSelect = 0x200;
inline constexpr int kFileMustExist = 0x1000;

// The result of the last dialog (1 OK, 0 cancelled) and its error code
// (0: none); both cleared when a dialog starts.
int lastDialogResult();
int lastDialogError();

// On OK: fileName is the chosen path, fileTitle its name without the folder,
// filter the chosen description and pattern joined by a NUL, filterIndex the
// chosen pair, flags the flags used; readOnly is left as it was (the dialogs
// have no read-only box). On cancel: fileName, fileTitle and filter become
// empty and flags 0. A caller that must keep its own value passes a copy.
bool OpenFileDialog(std::string& fileName, std::string& fileTitle, bool fileMustExist, bool multiSelect,
                    bool& readOnly, bool hideReadOnly, std::string& filter, int& filterIndex,
                    const std::string& initialFolder, const std::string& title,
                    const std::string& defaultExtension, QWidget* owner, int& flags);

bool SaveFileDialog(std::string& fileName, std::string& fileTitle, bool overwritePrompt, std::string& filter,
                    int& filterIndex, const std::string& initialFolder, const std::string& title,
                    const std::string& defaultExtension, QWidget* owner, int& flags);

// The callers' usual settings in one call: an empty title, filter index 1, no
// initial folder. The chosen path, or an empty text on cancel.
std::string askOpenFile(const std::string& filter, const std::string& defaultExtension, QWidget* owner,
                        const std::string& initialName = {});
std::string askSaveFile(const std::string& filter, const std::string& defaultExtension, QWidget* owner,
                        const std::string& initialName = {});

}  // namespace kv::mCommonDialog
