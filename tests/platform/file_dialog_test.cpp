/*
 * Tests the file dialog's helpers and its responder hook. parseFilterString turns a
 * "description|patterns|…" string into FileFilter pairs, and the other helpers work on those
 * pairs. matchesFilter tests a file name against a pair's patterns, and dialogNameFilter builds
 * the name filter the Qt dialog shows. runFileDialog passes its request to a responder when one is
 * set, and createFileDialog builds a real QFileDialog whose listing fills asynchronously. The last
 * test expects no responder to be left set.
 */
#include "platform/file_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QFile>
#include <QFileDialog>
#include <QListView>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "event_loop.h"

namespace kv::platform {
namespace {

// Patterns within a pair split on ';' with the spaces after them dropped, so "*.bmp; *.gif" gives
// two patterns. An empty string gives no pairs, and a lone "|" gives one pair with an empty
// description and no patterns.
TEST(FileDialog, ParsesFilterStrings) {
  struct Case {
    std::string filter;
    std::vector<FileFilter> expected;
  };
  const Case cases[] = {
      {"KVL Files (*.KVL)|*.KVL|All Files (*.*)|*.*",
       {{"KVL Files (*.KVL)", {"*.KVL"}}, {"All Files (*.*)", {"*.*"}}}},
      {"Pictures|*.bmp; *.gif|Text|*.txt", {{"Pictures", {"*.bmp", "*.gif"}}, {"Text", {"*.txt"}}}},
      // An odd field count keeps the complete pairs only.
      {"Txt Files (*.TXT)|*.TXT|All Files", {{"Txt Files (*.TXT)", {"*.TXT"}}}},
      {"", {}},
      {"|", {{"", {}}}},
  };
  for (const Case& c : cases) {
    const std::vector<FileFilter> got = parseFilterString(c.filter);
    ASSERT_EQ(got.size(), c.expected.size()) << c.filter;
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].description, c.expected[i].description) << c.filter;
      EXPECT_EQ(got[i].patterns, c.expected[i].patterns) << c.filter;
    }
  }
}

// Whole names must match, whatever the case of the letters, so "boat.kvl.bak" fails. "*.*" still
// takes names without a dot, such as "README". '?' needs exactly one character, so "boat.txt"
// fails against "boat?.t*t".
TEST(FileDialog, MatchesExtensionsWhateverTheirCase) {
  const std::vector<FileFilter> f = parseFilterString("KVL Files (*.KVL)|*.KVL|All Files (*.*)|*.*");
  ASSERT_EQ(f.size(), 2u);
  EXPECT_TRUE(matchesFilter(f[0], "boat.KVL"));
  EXPECT_TRUE(matchesFilter(f[0], "boat.kvl"));
  EXPECT_TRUE(matchesFilter(f[0], "Kajak \xC3\xA4.Kvl"));
  EXPECT_FALSE(matchesFilter(f[0], "boat.kvl.bak"));
  EXPECT_FALSE(matchesFilter(f[0], "kvl"));
  EXPECT_TRUE(matchesFilter(f[1], "README"));
  EXPECT_TRUE(matchesFilter(f[1], "x.y"));
  const FileFilter q{"", {"boat?.t*t"}};
  EXPECT_TRUE(matchesFilter(q, "BOAT1.TXT"));
  EXPECT_FALSE(matchesFilter(q, "boat.txt"));
}

// A description that already shows its patterns is kept as it is. "*.*" becomes "*", as in "All
// Files (*)". Any other description gets its patterns added, joined by spaces, in parentheses.
TEST(FileDialog, NameFilterAsTheDialogShowsIt) {
  const std::vector<FileFilter> f =
      parseFilterString("Txt Files (*.TXT)|*.TXT|All Files (*.*)|*.*|Plain|*.a;*.b");
  ASSERT_EQ(f.size(), 3u);
  EXPECT_EQ(dialogNameFilter(f[0]), "Txt Files (*.TXT)");
  EXPECT_EQ(dialogNameFilter(f[1]), "All Files (*)");
  EXPECT_EQ(dialogNameFilter(f[2]), "Plain (*.a *.b)");
}

// The responder sees each request whole and answers for the dialog: a path for opening here, and
// nullopt, meaning cancelled, for saving.
TEST(FileDialog, ResponderSeesTheRequestAndAnswers) {
  FileDialogRequest seen;
  setFileDialogResponder([&](const FileDialogRequest& r) -> std::optional<std::string> {
    seen = r;
    if (r.save) return std::nullopt;
    return std::string("/tmp/b\xC3\xA5t.kvl");
  });
  FileDialogRequest open;
  open.filter = "KVL Files (*.KVL)|*.KVL|All Files (*.*)|*.*";
  open.defaultExtension = "KVL";
  EXPECT_EQ(runFileDialog(open), std::optional<std::string>("/tmp/b\xC3\xA5t.kvl"));
  EXPECT_EQ(seen.filter, open.filter);
  EXPECT_EQ(seen.defaultExtension, "KVL");
  FileDialogRequest save = open;
  save.save = true;
  EXPECT_EQ(runFileDialog(save), std::nullopt);
  EXPECT_TRUE(seen.save);
  // Setting an empty function clears the responder, so later tests run without one.
  EXPECT_TRUE(setFileDialogResponder({}));
}

// The dialog itself lists design files whatever the case of their extension,
// and only those under the design filter.
TEST(FileDialog, DialogListsExtensionsWhateverTheirCase) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const char* name : {"a.KVL", "b.kvl", "c.Kvl", "notes.txt"}) {
    QFile f(dir.filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  FileDialogRequest request;
  request.filter = "KVL Files (*.KVL)|*.KVL|All Files (*.*)|*.*";
  request.initialDir = dir.path().toStdString();
  // The first pair's filter starts out selected. The caller owns the dialog and rejects it at the
  // end.
  std::unique_ptr<QFileDialog> dialog(createFileDialog(request));
  EXPECT_EQ(dialog->selectedNameFilter(), QStringLiteral("KVL Files (*.KVL)"));
  EXPECT_EQ(dialog->nameFilters().size(), 2);
  dialog->open();
  QListView* list = dialog->findChild<QListView*>(QStringLiteral("listView"));
  ASSERT_NE(list, nullptr);
  QAbstractItemModel* model = list->model();
  auto names = [&] {
    QStringList out;
    const QModelIndex root = list->rootIndex();
    for (int r = 0; r < model->rowCount(root); ++r) out << model->index(r, 0, root).data().toString();
    out.sort();
    return out;
  };
  // The file list fills only as events run, so the loop is spun for up to five seconds. Under the
  // design filter notes.txt never appears, so only the three KVL names are counted.
  ASSERT_TRUE(test::spinUntil([&] { return names().size() >= 3; }, 5000));
  EXPECT_EQ(names(), (QStringList{"a.KVL", "b.kvl", "c.Kvl"}));
  // This is the dialog's form of "All Files (*.*)", as dialogNameFilter gives it, and it lists all
  // four files.
  dialog->selectNameFilter(QStringLiteral("All Files (*)"));
  ASSERT_TRUE(test::spinUntil([&] { return names().size() == 4; }, 5000));
  dialog->reject();
}

// With no responder set and no screen to show on, the dialog counts as cancelled.
TEST(FileDialog, WithoutAResponderOffscreenCountsAsCancelled) {
  FileDialogRequest request;
  request.filter = "KVL Files (*.KVL)|*.KVL";
  EXPECT_EQ(runFileDialog(request), std::nullopt);
}

}  // namespace
}  // namespace kv::platform
