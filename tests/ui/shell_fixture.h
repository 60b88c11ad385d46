// A Shell started in a temporary config folder, with the message boxes and
// file dialogs answered by the test and the program's end recorded.
#pragma once

#include <QTemporaryDir>
#include <QtTest>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "ui/app/application.h"

namespace kv::test {

// The offscreen platform cannot raise windows or grab the keyboard; its
// warnings about that say nothing about the program.
inline void quietOffscreenWarnings() {
  static const QtMessageHandler previous =
      qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (type == QtWarningMsg && message.startsWith("This plugin does not support")) return;
        if (previous) previous(type, context, message);
      });
}

class ShellFixture {
 public:
  ShellFixture() {
    quietOffscreenWarnings();
    // Each fixture has a config folder of its own; nothing of the user's is touched.
    qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
    platform::setMessageResponder(
        [this](const std::string& text, platform::MessageButtons, platform::MessageIcon icon) {
          messages.push_back(text);
          icons.push_back(icon);
          if (answers.empty()) return platform::MessageAnswer::Ok;
          const auto a = answers.front();
          answers.pop_front();
          return a;
        });
    platform::setFileDialogResponder([this](const platform::FileDialogRequest& r) {
      dialogs.push_back(r);
      return nextPath;
    });
  }
  ~ShellFixture() {
    shell.reset();
    platform::setMessageResponder({});
    platform::setFileDialogResponder({});
  }

  // Makes the shell with a program folder and runs start-up.
  Shell& start() {
    shell = std::make_unique<Shell>(QCoreApplication::applicationDirPath().toStdString(), configFolder());
    shell->endProgram = [this] { ++ended; };
    shell->termsFetcher = [](const std::string&, std::function<void(const platform::FetchResult&)> done) {
      platform::FetchResult r;
      r.ok = false;
      r.error = "no network in tests";
      done(r);
    };
    shell->Main();
    return *shell;
  }

  std::string configFolder() const { return (dir.path() + "/korvanel").toStdString(); }
  std::string configFile(const char* name) const { return configFolder() + "/" + name; }

  QTemporaryDir dir;
  std::unique_ptr<Shell> shell;
  std::vector<std::string> messages;
  std::vector<platform::MessageIcon> icons;  // one for each message
  std::deque<platform::MessageAnswer> answers;
  std::vector<platform::FileDialogRequest> dialogs;
  std::optional<std::string> nextPath;
  int ended = 0;
};

// Counts the workspace's announcements that include any of `of` and none of
// `without`.
class ChangeCounter {
 public:
  ChangeCounter(Workspace& ws, Change of, Change without = Change::None) : ws_(ws) {
    id_ = ws.subscribe([this, of, without](Change what) {
      if (any(what, of) && !any(what, without)) ++count;
    });
  }
  ~ChangeCounter() { ws_.unsubscribe(id_); }
  ChangeCounter(const ChangeCounter&) = delete;
  ChangeCounter& operator=(const ChangeCounter&) = delete;
  int count = 0;

 private:
  Workspace& ws_;
  int id_ = 0;
};

inline std::string readFile(const std::string& path) {
  QFile f(QString::fromStdString(path));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll().toStdString();
}

inline void writeFile(const std::string& path, const std::string& text) {
  QFile f(QString::fromStdString(path));
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(text.data(), static_cast<qint64>(text.size()));
}

}  // namespace kv::test
