/*
 * The panel layout window: a left column with a tree of panels and plates, a puzzle-joint editor
 * button and check boxes that switch what the layout draws, and on the right the layout's picture
 * with scroll bars, a zoom slider and buttons for the three export dialogs. Control actions write
 * to the workspace through the panel layout commands and then call drawpanels, which paints the
 * picture from the workspace's layout, design and hydrostatics. load must come before any drawing:
 * it opens the layout at the picture's size and resets the controls. closeEvent closes the joint
 * editor and export dialogs before closing the layout, and a workspace subscription redraws on
 * design changes while the window is visible.
 */
#include "ui/panels/frm_print_panels.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTreeWidget>

#include "core/app/panel_layout_commands.h"
#include "core/layout/draw_panels.h"
#include "platform/message_box.h"
#include "platform/picture_widget.h"
#include "ui/panels/frm_panel_exports.h"
#include "ui/panels/frm_puzzle_joints_edit.h"

namespace kv {
namespace {

// Client size in pixels; the picture and its bars fill what the column of kColumnWidth leaves.
constexpr int kClientWidth = 1100;
constexpr int kClientHeight = 720;
constexpr int kColumnWidth = 170;
constexpr int kBarSize = 16;

// Pairs a layout switch with its caption; kBoxes holds kLayoutBoxCount of them in column order.
struct BoxSpec {
  LayoutBox box;
  const char* caption;
};
// The column of check boxes, top to bottom ("Render Grid" has no handler:
// the image export reads it).
constexpr std::array<BoxSpec, kLayoutBoxCount> kBoxes{{
    {LayoutBox::Deck, "Deck Panels"},
    {LayoutBox::Hull, "Hull Panels"},
    {LayoutBox::DeckPlates, "Deck Plates"},
    {LayoutBox::MirrorDeckPlates, "Mirrored    Deck Plates"},
    {LayoutBox::HullPlates, "Hull Plates"},
    {LayoutBox::MirrorHullPlates, "Mirrored    Hull Plates"},
    {LayoutBox::Bulkheads, "Bulkheads"},
    {LayoutBox::Transoms, "Transoms"},
    {LayoutBox::SideView, "Side View"},
    {LayoutBox::TopView, "Top View"},
    {LayoutBox::BottomView, "Bottom View"},
    {LayoutBox::WaterLine, "Waterline"},
    {LayoutBox::CenterLineProfile, "Center Line Profile"},
    {LayoutBox::RenderGrid, "Render Grid"},
}};

// A number's text as the tree has always shown it: a blank before a
// non-negative number.
QString numberText(int n) { return (n >= 0 ? QStringLiteral(" ") : QString()) + QString::number(n); }

}  // namespace

frmPrintPanels::frmPrintPanels(Workspace& ws, QWidget* parent) : QWidget(parent), ws_(ws) {
  setObjectName("frmPrintPanels");
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint |
                 Qt::WindowTitleHint);
  setFixedSize(kClientWidth, kClientHeight);

  const int pictureTop = 0;
  // 19/20 of 720 is 684, less the 16-pixel bar leaves a 668-pixel picture; the width is 1100 - 170
  // - 16 = 914.
  const int pictureHeight = kClientHeight * 19 / 20 - kBarSize;
  const int pictureWidth = kClientWidth - kColumnWidth - kBarSize;

  panelTree = new QTreeWidget(this);
  panelTree->setObjectName("TreeView1");
  panelTree->setHeaderHidden(true);
  panelTree->setGeometry(0, 0, kColumnWidth, 170);

  editJointsButton = new QPushButton("Edit Puzzle Joints", this);
  editJointsButton->setObjectName("Command4");
  editJointsButton->setGeometry(4, 174, kColumnWidth - 8, 24);
  connect(editJointsButton, &QPushButton::clicked, this, [this] { showJointEditor(); });

  // The column continues below the joint button, which ends at 198; y tracks the next free row.
  int y = 204;
  int separators = 0;
  for (std::size_t i = 0; i < kBoxes.size(); ++i) {
    // A line between the groups: panels, plates, parts, views, the grid.
    const LayoutBox first = kBoxes[i].box;
    // Four separators, before Deck Plates, Bulkheads, Side View and Render Grid, named Line1 to
    // Line4 in that order.
    if (first == LayoutBox::DeckPlates || first == LayoutBox::Bulkheads || first == LayoutBox::SideView ||
        first == LayoutBox::RenderGrid) {
      auto* line = new QFrame(this);
      line->setObjectName(QString("Line%1").arg(++separators));
      line->setFrameShape(QFrame::HLine);
      line->setFrameShadow(QFrame::Sunken);
      line->setGeometry(4, y + 1, kColumnWidth - 8, 4);
      y += 6;
    }
    if (first == LayoutBox::DeckPlates) {
      auto* heading = new QLabel("DXF Plates", this);
      heading->setObjectName("Label2");
      QFont bold = heading->font();
      bold.setBold(true);
      heading->setFont(bold);
      heading->setGeometry(4, y, kColumnWidth - 8, 20);
      y += 22;
    }
    auto* box = new QCheckBox(kBoxes[i].caption, this);
    // Names are taken by index i, so this list must keep kBoxes' order.
    static constexpr const char* kNames[] = {"chkDeck",
                                             "chkHull",
                                             "chkDeckPlates",
                                             "chkMirrorDeckPlates",
                                             "chkHullPlates",
                                             "chkMirrorHullPlates",
                                             "chkBulkheads",
                                             "chkTransoms",
                                             "chkSideView",
                                             "chkTopView",
                                             "chkBottomView",
                                             "chkWaterLine",
                                             "chkCenterLineProfile",
                                             "chkRenderGrid"};
    box->setObjectName(kNames[i]);
    box->setGeometry(4, y, kColumnWidth - 8, 22);
    y += 24;
    const LayoutBox which = kBoxes[i].box;
    // boxes is indexed by the LayoutBox value, not by column position, so other code looks boxes
    // up by the enum.
    boxes[static_cast<std::size_t>(which)] = box;
    connect(box, &QCheckBox::toggled, this, [this, which](bool on) {
      ws_.setPanelLayoutBox(which, on);
      if (which != LayoutBox::RenderGrid) drawpanels();
    });
  }

  // Where the column ended; the low-quality warning fills the space below it.
  const int columnEnd = y;

  PanelView = new platform::PictureWidget(this);
  PanelView->setObjectName("PanelView");
  PanelView->setGeometry(kColumnWidth, pictureTop, pictureWidth, pictureHeight);
  PanelView->onMouseDown = [this](const MouseEvent& e) {
    // A press goes to the layout commands; the tree row of the item they return is selected only
    // when it is positive.
    const LayoutItem item = PanelLayoutPress(ws_, e);
    const int row = PanelLayoutTreeRow(ws_.design, item);
    if (row > 0) selectTreeRow(row);
  };
  PanelView->onMouseMove = [this](const MouseEvent& e) {
    // Redraws only when the move reports that something changed.
    if (PanelLayoutMove(ws_, e)) drawpanels();
  };
  PanelView->onMouseUp = [this](const MouseEvent&) { PanelLayoutRelease(ws_); };

  verticalScroll = new QScrollBar(Qt::Vertical, this);
  verticalScroll->setObjectName("VScroll1");
  verticalScroll->setGeometry(kColumnWidth + pictureWidth, pictureTop, kBarSize, pictureHeight);
  horizontalScroll = new QScrollBar(Qt::Horizontal, this);
  horizontalScroll->setObjectName("HScroll1");
  horizontalScroll->setGeometry(kColumnWidth, pictureTop + pictureHeight, pictureWidth, kBarSize);
  for (QScrollBar* bar : {horizontalScroll, verticalScroll}) {
    // Both bars run from 0 to 200 and start centred at 100; a change in either sends both values
    // to the workspace together.
    bar->setRange(0, 200);
    bar->setPageStep(10);
    bar->setValue(100);
    connect(bar, &QScrollBar::valueChanged, this, [this] {
      ws_.scrollPanelLayout(horizontalScroll->value(), verticalScroll->value());
      drawpanels();
    });
  }

  // 38/40 of 720 is 684, which is where the horizontal bar ends (668 + 16), so the bottom row sits
  // right under it.
  const int bottomRow = kClientHeight * 38 / 40;
  auto* zoomLabel = new QLabel("Zoom", this);
  zoomLabel->setObjectName("Label1");
  zoomLabel->setGeometry(kColumnWidth + 4, bottomRow, 40, 24);
  sliderScale = new QSlider(Qt::Horizontal, this);
  sliderScale->setObjectName("sliderScale");
  sliderScale->setGeometry(kColumnWidth + 48, bottomRow, 220, 24);
  // Zoom steps run from -20 to 50; 0 is the starting step, set again by load.
  sliderScale->setRange(-20, 50);
  sliderScale->setSingleStep(1);
  sliderScale->setPageStep(5);
  sliderScale->setValue(0);
  // The view follows every step; the picture only on the mouse's release,
  // whether the handle was dragged or the track clicked.
  connect(sliderScale, &QSlider::valueChanged, this,
          [this](int value) { SetPanelLayoutZoom(ws_, value, PanelView->width(), PanelView->height()); });
  // The filter catches the mouse release that triggers the redraw; see eventFilter.
  sliderScale->installEventFilter(this);

  // Buttons start 290 pixels right of the column, past the slider's end at 170 + 48 + 220 = 438,
  // and are 116 pixels apart.
  int x = kColumnWidth + 290;
  for (auto [button, caption, name, dialog, kind] :
       {std::tuple{&renderButton, "Render", "Command1", &frmRenderControl, PanelExport::Image},
        std::tuple{&exportDxfButton, "Export Dxf", "Command2", &frmPanelDXF, PanelExport::Dxf},
        std::tuple{&offsetsButton, "Panel Offsets", "Command3", &frmOffsets, PanelExport::Offsets}}) {
    *button = new QPushButton(caption, this);
    (*button)->setObjectName(name);
    (*button)->setGeometry(x, bottomRow, 110, 24);
    // dialog points at the member pointer, so showExport can create the dialog once and store it
    // there.
    connect(*button, &QPushButton::clicked, this, [this, dialog, kind] { showExport(*dialog, kind); });
    x += 116;
  }

  lblLowQualityWarning = new QLabel(kLowQualityWarning, this);
  lblLowQualityWarning->setObjectName("lblLowQualityWarning");
  QFont warn = lblLowQualityWarning->font();
  warn.setBold(true);
  warn.setPointSizeF(9.75);
  lblLowQualityWarning->setFont(warn);
  lblLowQualityWarning->setStyleSheet("color: rgb(255,0,0);");
  // Under the check boxes, wrapped: the whole sentence stays readable.
  lblLowQualityWarning->setWordWrap(true);
  // Height is what remains under the column less the margins: 720 - columnEnd - 12.
  lblLowQualityWarning->setGeometry(4, columnEnd + 8, kColumnWidth - 8, kClientHeight - columnEnd - 12);

  // A joint reshaped in the editor has the plates cut anew.
  subscription_ = ws_.subscribe([this](Change what) {
    // A hidden window does not redraw; load draws afresh when the window opens again.
    if (any(what, Change::Design) && isVisible()) drawpanels();
  });
}

// Unsubscribing keeps the lambda above from running on a destroyed window.
frmPrintPanels::~frmPrintPanels() { ws_.unsubscribe(subscription_); }

void frmPrintPanels::showJointEditor() {
  // A visible editor is brought forward rather than replaced; a hidden one is replaced by a
  // freshly loaded one.
  if (jointEditor_ && jointEditor_->isVisible()) {
    jointEditor_->raise();
    jointEditor_->activateWindow();
    return;
  }
  auto editor = std::make_unique<frmPuzzleJointsEDIT>(ws_);
  // When load fails the previous editor, if any, is kept and nothing is shown.
  if (!editor->load()) return;
  jointEditor_ = std::move(editor);
  jointEditor_->show();
  jointEditor_->redrawJointEditor();
}

bool frmPrintPanels::load(bool highQuality, const std::function<void(int)>& progress) {
  // The surface is sized to the widget before OpenPanelLayout receives the same size.
  PanelView->surface().resize(PanelView->width(), PanelView->height());
  // On failure nothing below runs: warning, title, boxes and tree keep their previous state.
  if (!OpenPanelLayout(ws_, highQuality, PanelView->width(), PanelView->height(), progress)) return false;
  lblLowQualityWarning->setVisible(!highQuality);
  setWindowTitle(QString::fromStdString("Panels - " + ws_.design.designPath));
  for (QCheckBox* box : boxes) {
    // Signals are blocked so the reset neither calls setPanelLayoutBox nor draws; only Deck ends
    // checked.
    const QSignalBlocker quiet(box);
    box->setChecked(box == boxes[static_cast<std::size_t>(LayoutBox::Deck)]);
  }
  // Scroll bars go back to 100 and zoom to 0, also silently; the single drawpanels below draws
  // once for all.
  for (QWidget* w : std::initializer_list<QWidget*>{horizontalScroll, verticalScroll, sliderScale}) {
    const QSignalBlocker quiet(w);
    if (w == sliderScale)
      sliderScale->setValue(0);
    else
      static_cast<QScrollBar*>(w)->setValue(100);
  }
  buildTree();
  drawpanels();
  return true;
}

void frmPrintPanels::buildTree() {
  panelTree->clear();
  auto* root = new QTreeWidgetItem(panelTree, QStringList{"Panels"});
  // Index 0 is a placeholder so panels[p] is panel p; plates whose panel number is outside
  // 1..panelCount go under the root.
  std::vector<QTreeWidgetItem*> panels{nullptr};
  for (int i = 1; i <= ws_.design.panelCount(); ++i)
    panels.push_back(new QTreeWidgetItem(root, QStringList{"Panel" + numberText(i)}));
  for (int j = 1; j <= ws_.design.plateCount(); ++j) {
    // plates is read from index 1 to plateCount.
    const int p = ws_.design.plates[static_cast<std::size_t>(j)].panel;
    QTreeWidgetItem* parent =
        p >= 1 && p < static_cast<int>(panels.size()) ? panels[static_cast<std::size_t>(p)] : root;
    new QTreeWidgetItem(parent, QStringList{"Plate" + numberText(j)});
  }
  panelTree->expandAll();
  // The plate whose number is the selected joint's is marked; with no such
  // plate, none is.
  const int marked = ws_.view.selectedJoint;
  // With selectedJoint 3 and 5 plates, "Plate 3" is bolded and made current; 0 or 6 marks nothing.
  if (marked >= 1 && marked <= ws_.design.plateCount()) {
    const auto found =
        panelTree->findItems("Plate" + numberText(marked), Qt::MatchExactly | Qt::MatchRecursive);
    if (!found.isEmpty()) {
      QFont bold = found.first()->font(0);
      bold.setBold(true);
      found.first()->setFont(0, bold);
      panelTree->setCurrentItem(found.first());
    }
  }
}

// Row r in the tree's order of creation: the panels 1.., then the plates.
void frmPrintPanels::selectTreeRow(int row) {
  // With 4 panels, row 2 is Panel 2 and row 6 is Plate 2, found by its text "Plate 2"; a row
  // beyond the plates finds nothing.
  QTreeWidgetItem* root = panelTree->topLevelItem(0);
  if (!root) return;
  const int panels = ws_.design.panelCount();
  QTreeWidgetItem* item = nullptr;
  if (row <= panels) {
    // Panel rows are the root's children in order, so row r is child r - 1.
    item = root->child(row - 1);
  } else {
    const QString text = "Plate" + numberText(row - panels);
    const auto found = panelTree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    if (!found.isEmpty()) item = found.first();
  }
  if (item) panelTree->setCurrentItem(item);
}

void frmPrintPanels::drawpanels() {
  // Before load or after close the layout is not open and nothing is drawn.
  if (!ws_.panelLayout.open) return;
  kv::drawpanels(PanelView->surface(), ws_.panelLayout, ws_.design, ws_.hydro, PanelLayoutDrawInputs(ws_));
  PanelView->update();
}

void frmPrintPanels::showExport(PanelExportDialog*& dialog, PanelExport kind) {
  if (!dialog) {
    // Created once per kind, owned by this window and then reused; closeExports deletes them.
    dialog = new PanelExportDialog(ws_, kind, this);
    // While the image renders, what it draws stays as it is.
    dialog->onBusy = [this](bool busy) {
      // Side, top and bottom view stay enabled while the image renders.
      for (LayoutBox b :
           {LayoutBox::MirrorDeckPlates, LayoutBox::MirrorHullPlates, LayoutBox::DeckPlates,
            LayoutBox::HullPlates, LayoutBox::Bulkheads, LayoutBox::CenterLineProfile, LayoutBox::Deck,
            LayoutBox::Hull, LayoutBox::WaterLine, LayoutBox::Transoms, LayoutBox::RenderGrid})
        boxes[static_cast<std::size_t>(b)]->setEnabled(!busy);
    };
  }
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
}

// The dialogs belong to the layout that is closing: an export after another
// design opened would write stale plates.
void frmPrintPanels::closeExports() {
  for (PanelExportDialog** dialog : {&frmRenderControl, &frmPanelDXF, &frmOffsets}) {
    // deleteLater waits for the event loop; the null pointer makes the next showExport build a
    // fresh dialog for the new layout.
    if (!*dialog) continue;
    (*dialog)->close();
    (*dialog)->deleteLater();
    *dialog = nullptr;
  }
}

bool frmPrintPanels::eventFilter(QObject* watched, QEvent* event) {
  // The slider follows the mouse while it is down (a click on the track
  // steps it at the press), so at the release it holds its new value.
  if (watched == sliderScale && event->type() == QEvent::MouseButtonRelease) drawpanels();
  // The event is never consumed, so the slider still gets its release.
  return QWidget::eventFilter(watched, event);
}

void frmPrintPanels::closeEvent(QCloseEvent* event) {
  // The editor shapes the joints on this layout's plates: it goes with it.
  if (jointEditor_) jointEditor_->close();
  // reset destroys the editor owned through the unique pointer.
  jointEditor_.reset();
  closeExports();
  // Editor and dialogs go before the workspace closes the layout; onClosed is told last.
  ClosePanelLayout(ws_);
  if (onClosed) onClosed();
  event->accept();
}

}  // namespace kv
