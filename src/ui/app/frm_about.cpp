/*
 * Shows a frameless tool window with the About picture painted at its left and a read-only terms
 * box beside it, sized from twips and centred on the screen. The constructor starts one fetch of
 * the terms, through the given fetcher or platform::fetchText. When the answer arrives, it
 * replaces the placeholder text, but only if the box still exists. A click, a double click or a
 * loss of activation only hides the window.
 */
#include "ui/app/frm_about.h"

#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>

#include "platform/screen.h"
#include "platform/text_fetch.h"
#include "ui/app/window_geometry.h"

namespace kv {

frmAbout::frmAbout(const std::string& picturePath, Fetcher fetcher)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), picture_(QString::fromStdString(picturePath)) {
  setObjectName("frmAbout");
  setWindowTitle("About Korvanel");

  const double tx = platform::twipsPerPixelX();
  const double ty = platform::twipsPerPixelY();
  txtTerms = new QPlainTextEdit(this);
  txtTerms->setObjectName("txtTerms");
  txtTerms->setReadOnly(true);
  txtTerms->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QFont font("MS Serif");
  font.setStyleHint(QFont::Serif);
  font.setPointSizeF(6.75);
  txtTerms->setFont(font);
  const int termsWidth = twipsToPixels(2745, tx);
  const int termsHeight = twipsToPixels(2805, ty);
  txtTerms->setGeometry(kAboutPictureWidth + 10, 0, termsWidth, termsHeight);

  // The picture, the terms box and a 20-pixel margin, centred on the screen.
  const int width = twipsToPixels((termsWidth + 699) * tx, tx);
  const int height = twipsToPixels(kAboutPictureHeight * ty, ty);
  setFixedSize(width, height);
  move((platform::screenWidthPixels() - width) / 2, (platform::screenHeightPixels() - height) / 2);

  // The terms come once per run; the window stays usable while they come.
  txtTerms->setPlainText(QString("Fetching the terms of use from %1 ...").arg(kTermsAddress));
  ++fetches_;
  // The guard turns null if the box is destroyed before the answer comes, and the answer is then
  // dropped. A failed or empty answer shows kTermsFallback instead.
  QPointer<QPlainTextEdit> box(txtTerms);
  auto done = [box](const platform::FetchResult& r) {
    if (!box) return;
    const bool usable = r.ok && !r.text.empty();
    box->setPlainText(QString::fromStdString(usable ? r.text : std::string(kTermsFallback)));
  };
  if (fetcher) {
    fetcher(kTermsAddress, done);
  } else {
    platform::fetchText(kTermsAddress, kTermsTimeoutMs, kTermsMaxBytes, done);
  }
}

void frmAbout::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(240, 240, 240));
  if (!picture_.isNull()) p.drawImage(0, 0, picture_);
}

void frmAbout::mousePressEvent(QMouseEvent*) { hide(); }

void frmAbout::mouseDoubleClickEvent(QMouseEvent*) { hide(); }

void frmAbout::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow()) hide();
}

}  // namespace kv
