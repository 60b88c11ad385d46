#include "ui/app/window_geometry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <algorithm>
#include <cmath>

#include "core/numbers/numbers.h"
#include "platform/screen.h"

namespace kv {

namespace {
// Far beyond any screen; keeps hostile layout fractions from overflowing.
constexpr int kMaxPixels = 100000;
// A caption whose width is the window's own to keep: a label or button with
// text, placed by hand. Pictures, wrapped texts and laid-out ones are not.
bool handPlacedCaption(const QWidget* w) {
  const QWidget* parent = w->parentWidget();
  if (!parent || parent->layout() || w->isWindow()) return false;
  if (const auto* l = qobject_cast<const QLabel*>(w)) return !l->wordWrap() && !l->text().isEmpty();
  if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return !b->text().isEmpty();
  return false;
}

}  // namespace

namespace {

// The hand-placed siblings right of `before` that `moved`, now wider, has
// come to overlap step aside to the right, and theirs after them.
void pushRight(const QWidget* moved, const QRect& before) {
  const QWidget* parent = moved->parentWidget();
  if (!parent || parent->layout()) return;
  for (QWidget* s : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (s == moved || s->isWindow() || s->x() <= before.right()) continue;
    const QRect was = s->geometry();
    if (was.intersects(before) || !was.intersects(moved->geometry())) continue;
    s->move(moved->geometry().right() + 1, s->y());
    pushRight(s, was);
  }
}

}  // namespace

void FitCaptions(QWidget* root) {
  for (QWidget* w : root->findChildren<QWidget*>()) {
    if (!handPlacedCaption(w)) continue;
    const int wanted = w->sizeHint().width();
    if (w->width() >= wanted) continue;
    const QRect before = w->geometry();
    w->resize(wanted, w->height());
    pushRight(w, before);
  }
}

namespace {

// A caption that changes its text asks its parent for a new layout; a parent
// without a layout is where the window places its controls by hand.
class CaptionFitter : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if ((type == QEvent::Show || type == QEvent::LayoutRequest) && watched->isWidgetType()) {
      auto* w = static_cast<QWidget*>(watched);
      if (type == QEvent::Show ? w->isWindow() : !w->layout()) FitCaptions(w);
    }
    return false;
  }
};

}  // namespace

void FitCaptionsOfEveryWindow(QObject* owner) {
  if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(new CaptionFitter(owner));
}

QStringList CutCaptions(const QWidget* root) {
  QStringList cut;
  for (const QWidget* w : root->findChildren<QWidget*>()) {
    if (!handPlacedCaption(w) || w->width() >= w->sizeHint().width()) continue;
    QString text = w->objectName();
    if (text.isEmpty()) {
      if (const auto* l = qobject_cast<const QLabel*>(w)) text = l->text();
      if (const auto* b = qobject_cast<const QAbstractButton*>(w)) text = b->text();
    }
    cut << text;
  }
  return cut;
}

int twipsToPixels(double twips, double twipsPerPixel) {
  if (!(twipsPerPixel > 0.0) || !std::isfinite(twips)) return 0;
  return std::clamp(toInt(twips / twipsPerPixel), -kMaxPixels, kMaxPixels);
}

WindowRect outerRectTwips(const QWidget* w) {
  const QRect f = w->frameGeometry();
  const double tx = platform::twipsPerPixelX();
  const double ty = platform::twipsPerPixelY();
  return WindowRect{f.x() * tx, f.y() * ty, f.width() * tx, f.height() * ty};
}

void setOuterRectTwips(QWidget* w, const WindowRect& r) {
  const double tx = platform::twipsPerPixelX();
  const double ty = platform::twipsPerPixelY();
  const QRect frame = w->frameGeometry();
  const QRect client = w->geometry();
  const int dl = client.x() - frame.x();
  const int dt = client.y() - frame.y();
  const int dw = frame.width() - client.width();
  const int dh = frame.height() - client.height();
  const int left = twipsToPixels(r.left, tx);
  const int top = twipsToPixels(r.top, ty);
  const int width = std::max(0, twipsToPixels(r.width, tx) - dw);
  const int height = std::max(0, twipsToPixels(r.height, ty) - dh);
  w->setGeometry(left + dl, top + dt, width, height);
}

}  // namespace kv
