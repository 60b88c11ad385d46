/*
 * Answers questions about the primary screen and the cursor in pixels and twips, falling back to
 * 96 dpi and a 1024 by 768 area when there is no GUI application or no screen. Each query looks
 * the screen up again through primary(), so nothing is cached. It also sets the busy cursor, waits
 * for a new window to be exposed, and opens http and https addresses in the browser.
 */
#include "platform/screen.h"

#include <QCursor>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <QUrl>
#include <QWidget>
#include <QWindow>

#include "core/numbers/numbers.h"

namespace kv::platform {

namespace {

// 15 twips per pixel (96 dots per inch) when there is no screen at all.
constexpr double kDefaultDpi = 96.0;

// Null when the application object is missing or is only a QCoreApplication, so console and test
// runs get the defaults and never touch a GUI that was not created.
QScreen* primary() {
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen()
                                                                      : nullptr;
}

// An inch is 1440 twips, so 96 dpi gives 15 and 120 dpi gives 12; a dpi of zero or below counts as
// 96.
double twipsPerPixel(double dpi) { return 1440.0 / (dpi > 0.0 ? dpi : kDefaultDpi); }

}  // namespace

double twipsPerPixelX() {
  const QScreen* s = primary();
  return twipsPerPixel(s ? s->logicalDotsPerInchX() : kDefaultDpi);
}

double twipsPerPixelY() {
  const QScreen* s = primary();
  return twipsPerPixel(s ? s->logicalDotsPerInchY() : kDefaultDpi);
}

int screenWidthPixels() {
  const QScreen* s = primary();
  return s ? s->availableGeometry().width() : 1024;
}

int screenHeightPixels() {
  const QScreen* s = primary();
  return s ? s->availableGeometry().height() : 768;
}

double screenWidthTwips() { return screenWidthPixels() * twipsPerPixelX(); }
double screenHeightTwips() { return screenHeightPixels() * twipsPerPixelY(); }

IntPoint cursorPixels() {
  const QPoint p = QCursor::pos();
  return IntPoint{p.x(), p.y()};
}

IntPoint scaleCursorPoint(IntPoint pixels, double tppX, double tppY) {
  // The negated test also replaces zero, negative and NaN factors with 15; at 12 twips per pixel,
  // (60, 30) gives (10, 5).
  if (!(tppX > 0.0)) tppX = 15.0;
  if (!(tppY > 0.0)) tppY = 15.0;
  return IntPoint{toInt(2.0 * pixels.x / tppX), toInt(2.0 * pixels.y / tppY)};
}

IntPoint ReadCursorPos() { return scaleCursorPoint(cursorPixels(), twipsPerPixelX(), twipsPerPixelY()); }

void waitUntilOnScreen(QWidget* window) {
  if (!window || !window->isVisible()) return;
  QElapsedTimer waited;
  waited.start();
  auto onScreen = [window] { return window->windowHandle() && window->windowHandle()->isExposed(); };
  // Polls in slices of up to 10 ms and gives up after 1000 ms; the repaint runs either way.
  while (!onScreen() && waited.elapsed() < 1000)
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
  window->repaint();
}

void setBusyCursor(bool busy) {
  // Qt's override cursors stack, so each set needs its own restore; the flag keeps at most one
  // pushed.
  static bool shown = false;
  if (busy == shown) return;
  shown = busy;
  if (busy) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QGuiApplication::restoreOverrideCursor();
  }
}

bool openInBrowser(const std::string& url) {
  const QUrl u(QString::fromStdString(url), QUrl::StrictMode);
  // Only web addresses: the browser is never handed a local file or program.
  const QString scheme = u.scheme().toLower();
  // The scheme is lower-cased first, so "HTTPS:" passes as well.
  if (!u.isValid() || (scheme != QLatin1String("https") && scheme != QLatin1String("http"))) return false;
  return QDesktopServices::openUrl(u);
}

}  // namespace kv::platform
