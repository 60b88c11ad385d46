#include "ui/app/control_fit.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <algorithm>
#include <climits>

#include "platform/picture_widget.h"

namespace kv {

namespace {

// The space left between a caption and the control moved out of its way.
constexpr int kGap = 4;

// A control of its own: Qt's compound controls (a list, a drop-down list,
// a box) keep their parts inside by themselves, and a picture has none.
bool isLeafControl(const QWidget* w) {
  return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLabel*>(w) ||
         qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
         qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QProgressBar*>(w) ||
         qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
         qobject_cast<const QTabBar*>(w) || qobject_cast<const QMenuBar*>(w) ||
         qobject_cast<const platform::PictureWidget*>(w) || w->inherits("QWindowContainer");
}

// How a control paints: a caption only its text, over what lies behind
// it; a slider its groove and handle, along its length; a backdrop (a
// picture, a frame, a line) all of itself, under the controls placed over
// it; any other control all of itself.
enum class Paints { Caption, Band, Backdrop, Whole };

Paints paintsOf(const QWidget* w) {
  if (qobject_cast<const QSlider*>(w)) return Paints::Band;
  if (const auto* l = qobject_cast<const QLabel*>(w)) {
    if (l->text().isEmpty()) return Paints::Backdrop;
    return l->frameShape() == QFrame::NoFrame && !l->autoFillBackground() ? Paints::Caption : Paints::Whole;
  }
  if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) return Paints::Caption;
  if (!isLeafControl(w) || qobject_cast<const platform::PictureWidget*>(w) || w->inherits("QWindowContainer"))
    return Paints::Backdrop;
  return Paints::Whole;
}

// A box's text that is a number, with its unit after it or not.
bool holdsNumber(const QString& text) {
  static const QRegularExpression number(QStringLiteral(R"(^\s*[-+]?(\d|\.\d))"));
  return number.match(text).hasMatch();
}

// What a button's frame and padding take of its width; its text is clipped
// to the rest.
int buttonChrome(const QPushButton* b) {
  QStyleOptionButton opt;
  opt.initFrom(b);
  opt.text = b->text();
  if (b->autoDefault() || b->isDefault()) opt.features |= QStyleOptionButton::AutoDefaultButton;
  opt.rect = QRect(0, 0, 200, 40);
  const QRect contents = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
  return opt.rect.width() - contents.width() + b->style()->pixelMetric(QStyle::PM_ButtonMargin, &opt, b);
}

// What a box's frame and margins take of its width.
int boxChrome(const QLineEdit* e) {
  QStyleOptionFrame opt;
  opt.initFrom(e);
  opt.rect = QRect(0, 0, 200, 40);
  opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
  opt.midLineWidth = 0;
  opt.state |= QStyle::State_Sunken;
  if (e->isReadOnly()) opt.state |= QStyle::State_ReadOnly;
  const QRect contents = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e);
  const QMargins text = e->textMargins();
  const QMargins own = e->contentsMargins();
  // Qt keeps two pixels at each side of the text, and one for the cursor.
  return opt.rect.width() - contents.width() + text.left() + text.right() + own.left() + own.right() + 5;
}

QString nameOf(const QWidget* w) {
  if (!w->objectName().isEmpty()) return w->objectName();
  if (const auto* l = qobject_cast<const QLabel*>(w)) return l->text();
  if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
  return QString::fromLatin1(w->metaObject()->className());
}

QList<QWidget*> childControls(const QWidget* parent) {
  QList<QWidget*> out;
  for (QWidget* c : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!c->isWindow()) out << c;
  }
  return out;
}

// Where `c` paints itself (its parent's coordinates): a caption's text,
// from the left edge and centred in its height; a slider's groove and
// handle along its length; else its rectangle.
QRect paintedArea(const QWidget* c) {
  const QRect r = c->geometry();
  switch (paintsOf(c)) {
    case Paints::Caption: {
      const int needed = NeededWidth(c);
      if (needed == 0) return r;  // a wrapped text fills its rectangle
      const int height = std::min(r.height(), c->fontMetrics().height());
      return QRect(r.x(), r.y() + (r.height() - height) / 2, std::min(needed, r.width()), height);
    }
    case Paints::Band: {
      const auto* s = static_cast<const QSlider*>(c);
      QStyleOptionSlider opt;
      opt.initFrom(s);
      opt.orientation = s->orientation();
      opt.minimum = s->minimum();
      opt.maximum = s->maximum();
      opt.sliderPosition = s->sliderPosition();
      opt.sliderValue = s->value();
      opt.tickPosition = s->tickPosition();
      opt.tickInterval = s->tickInterval();
      opt.subControls = QStyle::SC_All;
      const QRect band = s->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, s) |
                         s->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, s);
      if (s->orientation() == Qt::Horizontal) return QRect(r.x(), r.y() + band.y(), r.width(), band.height());
      return QRect(r.x() + band.x(), r.y(), band.width(), r.height());
    }
    default:
      return r;
  }
}

// The sibling that hides part of `c`'s text: a control painting over it
// (above or below: two texts drawn into each other are read by nobody), or
// a picture or frame above it. nullptr when none does.
const QWidget* coveringSibling(const QWidget* c, const QList<QWidget*>& siblings) {
  if (NeededWidth(c) == 0) return nullptr;
  const QRect text = paintedArea(c);
  bool above = false;
  for (const QWidget* s : siblings) {
    if (s == c) {
      above = true;
      continue;
    }
    if (s->isHidden()) continue;
    if (paintsOf(s) == Paints::Backdrop ? above && s->geometry().intersects(text)
                                        : paintedArea(s).intersects(text))
      return s;
  }
  return nullptr;
}

// The controls right of `area` (shown by `c`) that lie in it step aside to
// the right, and those that they then lie on after them. Pictures stay:
// captions are placed over them on purpose.
void makeRoom(const QWidget* c, const QRect& area, const QList<QWidget*>& siblings) {
  for (QWidget* s : siblings) {
    if (s == c || s->isHidden() || s->x() <= c->x() || !paintedArea(s).intersects(area)) continue;
    if (qobject_cast<const platform::PictureWidget*>(s) || s->inherits("QWindowContainer")) continue;
    s->move(area.right() + 1 + kGap, s->y());
    makeRoom(s, paintedArea(s), siblings);
  }
}

bool fixedSize(const QWidget* w) { return w->minimumSize() == w->maximumSize(); }

// Grows `p` where its controls run past its edges, to hold them with the
// margins of its left and top edges; true when it grew.
bool growToHold(QWidget* p, const QList<QWidget*>& children) {
  QRect used;
  int marginX = INT_MAX;
  int marginY = INT_MAX;
  for (const QWidget* c : children) {
    if (c->isHidden()) continue;
    used |= c->geometry();
    marginX = std::min(marginX, std::max(0, c->x()));
    marginY = std::min(marginY, std::max(0, c->y()));
  }
  if (used.isEmpty()) return false;
  QSize want = p->size();
  if (used.right() >= want.width()) want.setWidth(used.right() + 1 + marginX);
  if (used.bottom() >= want.height()) want.setHeight(used.bottom() + 1 + marginY);
  if (want == p->size()) return false;
  if (p->isWindow()) {
    if (!fixedSize(p)) return false;
    p->setFixedSize(want);
  } else {
    p->resize(want);
  }
  return true;
}

// Fits the controls `p` holds, its frames' first; true when `p` grew.
bool fitContainer(QWidget* p) {
  const QList<QWidget*> children = childControls(p);
  const bool handPlaced = !p->layout();
  for (QWidget* c : children) {
    if (isLeafControl(c)) continue;
    const QRect before = c->geometry();
    if (fitContainer(c) && handPlaced) makeRoom(c, c->geometry().united(before), children);
  }
  if (!handPlaced) return false;
  for (QWidget* c : children) {
    const int needed = NeededWidth(c);
    if (needed > c->width()) c->resize(needed, c->height());
    if (needed > 0) makeRoom(c, paintedArea(c), children);
  }
  // A frame that a layout places keeps the size the layout gives it; a
  // window grows only where its size is fixed (growToHold).
  if (!p->isWindow() && p->parentWidget() && p->parentWidget()->layout()) return false;
  return growToHold(p, children);
}

void collectCut(const QWidget* container, QStringList& cut) {
  const QList<QWidget*> children = childControls(container);
  const QRect area = container->rect();
  for (const QWidget* c : children) {
    if (!c->isVisibleTo(container->window())) continue;
    const QString name = nameOf(c);
    if (!area.contains(c->geometry())) cut << name + QStringLiteral(": outside ") + nameOf(container);
    const int needed = NeededWidth(c);
    if (needed > c->width()) {
      cut << name + QStringLiteral(": %1 px wide, its text needs %2").arg(c->width()).arg(needed);
    } else if (const QWidget* s = coveringSibling(c, children)) {
      cut << name + QStringLiteral(": under ") + nameOf(s);
    }
    if (!isLeafControl(c)) collectCut(c, cut);
  }
}

// Fits a window as it is shown, and again when a caption placed by hand
// changes its text (its parent, having no layout, is asked for one).
class ControlFitter : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if ((type == QEvent::Show || type == QEvent::LayoutRequest) && watched->isWidgetType()) {
      auto* w = static_cast<QWidget*>(watched);
      if (type == QEvent::Show ? w->isWindow() : !w->layout()) FitControls(w->window());
    }
    return false;
  }
};

}  // namespace

int NeededWidth(const QWidget* control) {
  const QFontMetrics fm = control->fontMetrics();
  if (const auto* b = qobject_cast<const QPushButton*>(control)) {
    if (b->text().isEmpty()) return 0;
    return fm.size(Qt::TextShowMnemonic, b->text()).width() + buttonChrome(b);
  }
  if (const auto* l = qobject_cast<const QLabel*>(control)) {
    if (l->wordWrap() || l->text().isEmpty()) return 0;
    return l->sizeHint().width();
  }
  if (const auto* e = qobject_cast<const QLineEdit*>(control)) {
    if (!holdsNumber(e->text())) return 0;
    return fm.horizontalAdvance(e->text()) + boxChrome(e);
  }
  if (const auto* b = qobject_cast<const QAbstractButton*>(control)) {
    return b->text().isEmpty() ? 0 : b->sizeHint().width();
  }
  if (const auto* c = qobject_cast<const QComboBox*>(control)) return c->count() ? c->sizeHint().width() : 0;
  if (const auto* g = qobject_cast<const QGroupBox*>(control)) {
    return g->title().isEmpty() ? 0 : g->minimumSizeHint().width();
  }
  return 0;
}

void WidenToText(QWidget* control, int width) {
  control->resize(std::max(width, NeededWidth(control)), control->height());
}

void FitControls(QWidget* window) { fitContainer(window); }

void FitControlsOfEveryWindow(QObject* owner) {
  if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(new ControlFitter(owner));
}

QStringList CutControls(const QWidget* window) {
  QStringList cut;
  collectCut(window, cut);
  return cut;
}

}  // namespace kv
