// The About window: the About picture and, beside it, the terms of use,
// fetched once per run from our web site. A click, a double click or the loss
// of the focus hides it.
#pragma once

#include <QImage>
#include <QPlainTextEdit>
#include <QWidget>
#include <functional>
#include <string>

#include "platform/text_fetch.h"

namespace kv {

inline constexpr const char* kTermsAddress = "https://korvanel.org/terms.txt";
inline constexpr const char* kWebsiteAddress = "https://korvanel.org/";
inline constexpr int kTermsTimeoutMs = 10000;
inline constexpr std::size_t kTermsMaxBytes = 64 * 1024;
// Shown when the terms cannot be fetched (no network, server unreachable).
inline constexpr const char* kTermsFallback =
    "Korvanel is free to use for designing and building your own boats.\n\n"
    "The plans, tables and drawings it makes are yours. They come without any "
    "warranty: check every measurement before you cut wood, and build and "
    "paddle at your own risk.\n\n"
    "The current terms of use could not be fetched. Read them at "
    "https://korvanel.org/terms.txt";

// The About picture's size in pixels.
inline constexpr int kAboutPictureWidth = 679;
inline constexpr int kAboutPictureHeight = 187;

class frmAbout : public QWidget {
  Q_OBJECT
 public:
  // How the terms are fetched: platform::fetchText unless a test says
  // otherwise.
  using Fetcher =
      std::function<void(const std::string& url, std::function<void(const platform::FetchResult&)>)>;

  // picturePath: the About picture in the program folder.
  explicit frmAbout(const std::string& picturePath, Fetcher fetcher = {});

  QPlainTextEdit* txtTerms;
  // How many fetches were started (one per run).
  int fetchCount() const { return fetches_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QImage picture_;
  int fetches_ = 0;
};

}  // namespace kv
