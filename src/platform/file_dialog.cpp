/*
 * Turns "|"-separated filter strings into Qt name filters and runs open or save dialogs with them.
 * parseFilterString splits the string into FileFilter pairs, dialogNameFilter rewrites each pair
 * for Qt, and createFileDialog builds a non-native, case-blind QFileDialog from a
 * FileDialogRequest. runFileDialog first asks the process-wide responder held by responderSlot,
 * which tests install through setFileDialogResponder. Without a responder it shows the dialog
 * modally, unless the platform is offscreen. matchesFilter and globMatch test names against the
 * patterns without any dialog.
 */
#include "platform/file_dialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>
#include <cctype>
#include <memory>
#include <utility>

namespace kv::platform {

namespace {

// The one responder shared by the whole process, built on first use; an empty std::function means
// none is installed.
FileDialogResponder& responderSlot() {
  static FileDialogResponder responder;
  return responder;
}

// The cast to unsigned char keeps std::isspace defined for bytes above 127; an all-space string
// gives an empty one.
std::string trimmed(const std::string& s) {
  std::size_t b = 0;
  std::size_t e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

// Keeps empty fields, so "a||b" gives three parts and an empty string gives one empty part.
std::vector<std::string> split(const std::string& s, char sep) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = s.find(sep, start);
    if (at == std::string::npos) {
      parts.push_back(s.substr(start));
      return parts;
    }
    parts.push_back(s.substr(start, at - start));
    start = at + 1;
  }
}

// Lowers only A to Z, so the bytes of UTF-8 names pass unchanged whatever the locale.
char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Glob match with "*" and "?", ASCII letters compared without case. Iterative
// with one back-track point, so no pattern can make it slow.
bool globMatch(const std::string& pattern, const std::string& name) {
  // starP remembers the last "*" and starN the name position it was last tried from; on a mismatch
  // the star takes one more name character and matching resumes after it. Example: "*.kvl" against
  // "a.KVL": the star first takes nothing, "." fails against "a", the back-track lets the star
  // take "a", and the rest matches without regard to case.
  std::size_t p = 0, n = 0, starP = std::string::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || lowerAscii(pattern[p]) == lowerAscii(name[n]))) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (starP != std::string::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // Only trailing stars may be left once the name is used up, so "abc*" matches "abc".
  return p == pattern.size();
}

}  // namespace

std::vector<FileFilter> parseFilterString(const std::string& filter) {
  std::vector<FileFilter> filters;
  // An empty string gives no filters rather than one filter with an empty description.
  if (filter.empty()) return filters;
  const std::vector<std::string> fields = split(filter, '|');
  // Steps two fields at a time and stops before a lone last field, so "A|*.a|B" gives only the A
  // filter.
  for (std::size_t i = 0; i + 1 < fields.size(); i += 2) {
    FileFilter f;
    f.description = fields[i];
    // Patterns are trimmed and empty ones dropped, so "*.a; ;*.b" gives two; a filter may end up
    // with none.
    for (const std::string& p : split(fields[i + 1], ';')) {
      std::string t = trimmed(p);
      if (!t.empty()) f.patterns.push_back(std::move(t));
    }
    filters.push_back(std::move(f));
  }
  return filters;
}

bool matchesFilter(const FileFilter& filter, const std::string& fileName) {
  for (const std::string& p : filter.patterns) {
    // Both catch-all forms pass before glob matching, so a name with no dot still matches "*.*".
    if (p == "*.*" || p == "*") return true;
    if (globMatch(p, fileName)) return true;
  }
  return false;
}

std::string dialogNameFilter(const FileFilter& filter) {
  std::string label = trimmed(filter.description);
  // Only a description ending in ")" is cut, at its last "(": "KVL Files (*.KVL)" becomes "KVL
  // Files".
  if (!label.empty() && label.back() == ')') {
    const std::size_t open = label.rfind('(');
    if (open != std::string::npos) label = trimmed(label.substr(0, open));
  }
  std::string patterns;
  for (const std::string& p : filter.patterns) {
    if (!patterns.empty()) patterns += ' ';
    patterns += (p == "*.*") ? std::string("*") : p;
  }
  // A filter with no patterns shows "*"; with no label the patterns alone form the filter.
  if (patterns.empty()) patterns.push_back('*');
  if (label.empty()) return patterns;
  return label + " (" + patterns + ")";
}

// Returns the responder it replaces so a test can put it back; an empty function removes the
// responder.
FileDialogResponder setFileDialogResponder(FileDialogResponder responder) {
  FileDialogResponder previous = std::move(responderSlot());
  responderSlot() = std::move(responder);
  return previous;
}

QFileDialog* createFileDialog(const FileDialogRequest& request, QWidget* parent) {
  auto* dialog = new QFileDialog(parent);
  // Qt's own dialog on every desktop: its filters then match names without
  // regard to case (design files come as .KVL and .kvl alike).
  dialog->setOption(QFileDialog::DontUseNativeDialog, true);
  // Keeps the dialog's other QDir filter flags and removes only CaseSensitive.
  dialog->setFilter(dialog->filter() & ~QDir::CaseSensitive);
  if (!request.title.empty()) dialog->setWindowTitle(QString::fromStdString(request.title));
  if (request.save) {
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
  } else {
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
  }

  const std::vector<FileFilter> filters = parseFilterString(request.filter);
  QStringList nameFilters;
  for (const FileFilter& f : filters) nameFilters << QString::fromStdString(dialogNameFilter(f));
  if (!nameFilters.isEmpty()) {
    dialog->setNameFilters(nameFilters);
    // filterIndex counts from 1; anything out of range, 0 included, selects the first filter.
    // Example: index 2 of two filters selects nameFilters[1].
    const int index =
        (request.filterIndex >= 1 && request.filterIndex <= nameFilters.size()) ? request.filterIndex - 1 : 0;
    dialog->selectNameFilter(nameFilters.at(index));
  }
  if (!request.defaultExtension.empty())
    dialog->setDefaultSuffix(QString::fromStdString(request.defaultExtension));

  if (!request.initialDir.empty()) dialog->setDirectory(QString::fromStdString(request.initialDir));
  if (!request.initialName.empty()) {
    const QFileInfo info(QString::fromStdString(request.initialName));
    // An absolute initial name supplies the folder only when no initialDir was given; only its
    // file name is preselected.
    if (info.isAbsolute() && request.initialDir.empty()) dialog->setDirectory(info.absolutePath());
    dialog->selectFile(info.fileName());
  }
  return dialog;
}

std::optional<std::string> runFileDialog(const FileDialogRequest& request) {
  // A responder answers in place of any dialog, so tests never block on one.
  if (const FileDialogResponder& responder = responderSlot()) return responder(request);
  if (QGuiApplication::platformName() == QLatin1String("offscreen")) return std::nullopt;

  // The unique_ptr deletes the dialog on every return; the active window, possibly null, becomes
  // its parent.
  std::unique_ptr<QFileDialog> dialog(createFileDialog(request, QApplication::activeWindow()));
  if (dialog->exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog->selectedFiles();
  // Only the first selected path is returned; an empty selection counts as cancelled.
  if (chosen.isEmpty() || chosen.first().isEmpty()) return std::nullopt;
  return chosen.first().toStdString();
}

}  // namespace kv::platform
