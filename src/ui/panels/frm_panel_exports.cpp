/*
 * One widget class serves three export dialogs, chosen by the PanelExport kind given to the
 * constructor: the image render, the DXF panels and the offsets. The constructor makes the
 * controls every kind shares, then places them and adds the kind's own. showEvent fills the file
 * box from the remembered path or a proposed default, change picks a file through a save dialog,
 * and run asks before overwriting, stores the path, calls runExport and reports the result. The
 * workspace's exportChoices is the shared state: typed paths, slider steps and format choices are
 * written there at once, so a later showing reads them back.
 */
#include "ui/panels/frm_panel_exports.h"

#include <QButtonGroup>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSlider>
#include <QStandardPaths>
#include <filesystem>

#include "platform/file_dialog.h"
#include "platform/image_surface.h"
#include "platform/message_box.h"

namespace kv {
namespace {

// A function-local static lives for the whole program and is shared by all three kinds; left
// empty, showEvent falls back to the system documents location.
std::string& documentsFolder() {
  static std::string folder;
  return folder;
}

// Twips as the dialogs were laid out, 15 to the pixel.
QRect place(int left, int top, int width, int height) {
  // Integer division truncates: 375 twips give 25 pixels, 255 give 17.
  return QRect(left / 15, top / 15, width / 15, height / 15);
}

}  // namespace

void PanelExportDialog::setDocumentsFolder(const std::string& folder) { documentsFolder() = folder; }

PanelExportDialog::PanelExportDialog(Workspace& ws, PanelExport kind, QWidget* owner)
    : QWidget(owner,
              Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint),
      ws_(ws),
      kind_(kind) {
  txtFilename = new QLineEdit(this);
  cmdChange = new QPushButton("Change", this);
  // Named Command3 here; the image branch renames it Command1, while for DXF and Offsets it keeps
  // this name.
  cmdChange->setObjectName("Command3");
  cmdRun = new QPushButton(this);
  cmdCancel = new QPushButton(this);
  connect(cmdChange, &QPushButton::clicked, this, [this] { change(); });
  connect(cmdRun, &QPushButton::clicked, this, [this] { run(); });
  // Cancel only hides: the dialog object and its box survive for the next showing.
  connect(cmdCancel, &QPushButton::clicked, this, [this] { hide(); });
  // What the user types stays for the next showing.
  connect(txtFilename, &QLineEdit::textEdited, this,
          [this](const QString& text) { ws_.setExportPath(kind_, text.toStdString(), false); });

  // Only the image kind creates the slider, scale label and progress bar; these members stay null
  // for the other kinds, so any code touching them checks kind_ first.
  if (kind == PanelExport::Image) {
    setObjectName("frmRenderControl");
    setWindowTitle("Render Blueprints");
    setFixedSize(8415 / 15, 1950 / 15);
    auto* label = new QLabel("File Name", this);
    label->setGeometry(place(120, 120, 1335, 375));
    txtFilename->setObjectName("txtFilename");
    // Only "Change" chooses the file: the box looks as read-only fields do,
    // on the window's ground.
    txtFilename->setReadOnly(true);
    QPalette readOnly = txtFilename->palette();
    // Base, the text background, takes the Window colour.
    readOnly.setColor(QPalette::Base, readOnly.color(QPalette::Window));
    txtFilename->setPalette(readOnly);
    txtFilename->setGeometry(place(960, 120, 6015, 375));
    cmdChange->setObjectName("Command1");
    cmdChange->setGeometry(place(7080, 120, 1095, 375));
    auto* scale = new QLabel("Scale", this);
    scale->setGeometry(place(120, 720, 975, 255));
    sldrScale = new QSlider(Qt::Horizontal, this);
    sldrScale->setObjectName("sldrScale");
    // Slider positions are step indices from 0 to kImageScaleSteps - 1; the percent shown comes
    // from FullSizeImagePercent.
    sldrScale->setRange(0, kImageScaleSteps - 1);
    // Starts at the workspace's stored step, so a scale chosen earlier carries into a new dialog;
    // this is set before the valueChanged connection, so nothing is written back.
    sldrScale->setValue(ws.exportChoices.imageScale);
    sldrScale->setGeometry(place(1080, 720, 2295, 375));
    lblScale = new QLabel("(100%)", this);
    lblScale->setObjectName("lblScale");
    lblScale->setGeometry(place(3480, 720, 2415, 255));
    connect(sldrScale, &QSlider::valueChanged, this, [this](int value) {
      // Each step is stored at once; the label is redrawn without the leading blank that the show
      // and activation paths use.
      ws_.setImageScale(value);
      updateScaleLabel(false);
    });
    progressBar = new QProgressBar(this);
    progressBar->setObjectName("ProgressBar1");
    progressBar->setRange(0, 100);
    progressBar->setValue(0);
    progressBar->setGeometry(place(120, 1200, 5295, 375));
    cmdRun->setText("Render");
    cmdRun->setObjectName("Command3");
    cmdRun->setGeometry(place(5520, 1200, 1335, 375));
    cmdCancel->setText("Close");
    cmdCancel->setObjectName("Command2");
    cmdCancel->setGeometry(place(6960, 1200, 1335, 375));
    auto* note =
        new QLabel("Important -This image renders at 72 pixels per inch. It must be printed at 72ppi.", this);
    note->setObjectName("Label4");
    QFont bold = note->font();
    bold.setBold(true);
    note->setFont(bold);
    note->setGeometry(place(120, 1680, 8175, 255));
  } else if (kind == PanelExport::Dxf) {
    setObjectName("frmPanelDXF");
    setWindowTitle("DXF Panels");
    setFixedSize(6555 / 15, 1590 / 15);
    txtFilename->setObjectName("txtFilenameDXFP");
    txtFilename->setGeometry(place(120, 120, 5535, 375));
    cmdChange->setGeometry(place(5760, 120, 735, 375));
    cmdRun->setText("OK");
    cmdRun->setObjectName("Command4");
    cmdRun->setGeometry(place(4440, 600, 1095, 375));
    cmdCancel->setText("Cancel");
    cmdCancel->setObjectName("Command2");
    cmdCancel->setGeometry(place(5640, 600, 855, 375));
  } else {
    setObjectName("frmOffsets");
    setWindowTitle("Offsets");
    setFixedSize(6555 / 15, 2700 / 15);
    txtFilename->setObjectName("txtFilenameOFFSETS");
    txtFilename->setGeometry(place(120, 120, 5535, 375));
    cmdChange->setGeometry(place(5760, 120, 735, 375));
    auto* frame = new QGroupBox("Values output as:", this);
    frame->setObjectName("Frame1");
    frame->setGeometry(place(120, 600, 4200, 1500));
    auto* english = new QLabel("English", frame);
    english->setObjectName("Label1");
    english->setGeometry(place(240, 300, 1500, 255));
    auto* metric = new QLabel("Metric", frame);
    metric->setObjectName("Label2");
    metric->setGeometry(place(2400, 300, 1500, 255));
    OptDec = new QRadioButton("Decimals", frame);
    OptDec->setObjectName("OptDec");
    OptDec->setGeometry(place(240, 600, 1800, 300));
    Optfrac = new QRadioButton("Fractions", frame);
    Optfrac->setObjectName("Optfrac");
    Optfrac->setGeometry(place(240, 960, 1800, 300));
    OptMetDec = new QRadioButton("Decimals", frame);
    OptMetDec->setObjectName("OptMetDec");
    OptMetDec->setGeometry(place(2400, 600, 1700, 300));
    auto* group = new QButtonGroup(this);
    const std::pair<QRadioButton*, OffsetsFormat> formats[] = {{OptDec, OffsetsFormat::InchDecimals},
                                                               {Optfrac, OffsetsFormat::InchFractions},
                                                               {OptMetDec, OffsetsFormat::Centimetres}};
    for (const auto& [button, format] : formats) {
      group->addButton(button);
      // The button matching the stored format starts checked before its toggled handler is
      // connected, so this initial state writes nothing back; the button group keeps the three
      // exclusive.
      button->setChecked(format == ws.exportChoices.offsetsFormat);
      connect(button, &QRadioButton::toggled, this, [this, f = format](bool on) {
        // toggled fires for the button turned off as well as the one turned on; only the latter
        // stores its format.
        if (on) ws_.setOffsetsFormat(f);
      });
    }
    cmdRun->setText("OK");
    cmdRun->setObjectName("Command4");
    cmdRun->setGeometry(place(4440, 2160, 1095, 375));
    cmdCancel->setText("Cancel");
    cmdCancel->setObjectName("Command2");
    cmdCancel->setGeometry(place(5640, 2160, 855, 375));
  }
}

void PanelExportDialog::showEvent(QShowEvent* event) {
  // The file the user last gave for this design; a design without one gets
  // a name proposed.
  const std::string& last = ws_.exportChoices.path(kind_);
  // A non-empty remembered path wins over the proposal, including one only typed and never run.
  if (!last.empty()) {
    txtFilename->setText(QString::fromStdString(last));
  } else {
    std::string docs = documentsFolder();
    // An empty override means the platform's documents folder.
    if (docs.empty())
      docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
    // The proposal is built from the kind, the design's path and that folder.
    txtFilename->setText(QString::fromStdString(DefaultPanelExportPath(kind_, ws_.design.designPath, docs)));
  }
  if (kind_ == PanelExport::Image) {
    // The label form with a blank before the parenthesis.
    updateScaleLabel(true);
    // The last run's progress belongs to that run.
    progressBar->setValue(0);
  }
  QWidget::showEvent(event);
}

// The print area may have moved while the dialog stood open: its size
// follows when the dialog comes to the front.
bool PanelExportDialog::event(QEvent* event) {
  // Only the image kind has a scale label; for the others activation passes straight through.
  if (event->type() == QEvent::WindowActivate && kind_ == PanelExport::Image) updateScaleLabel(true);
  return QWidget::event(event);
}

void PanelExportDialog::updateScaleLabel(bool blank) {
  // The text is the image size for step s in the workspace's length unit, followed by the percent
  // in parentheses, with a blank before the parenthesis only when blank is true.
  const int s = sldrScale->value();
  lblScale->setText(
      QString::fromStdString(FullSizeImageSizeText(ws_.panelLayout, s, ws_.units.lengthUnitFactor) +
                             (blank ? " (" : "(") + FullSizeImagePercent(s) + "%)"));
}

void PanelExportDialog::change() {
  platform::FileDialogRequest r;
  r.save = true;
  if (kind_ == PanelExport::Image) {
    r.filter = "Gif Files (*.GIF)|*.GIF|All Files (*.*)|*.*";
    r.defaultExtension = "GIF";
  } else if (kind_ == PanelExport::Dxf) {
    r.filter = "Dxf Files (*.DXF)|*.DXF|All Files (*.*)|*.*";
    r.defaultExtension = "DXF";
  } else {
    r.filter = "Csv Files (*.CSV)|*.CSV|All Files (*.*)|*.*";
    r.defaultExtension = "CSV";
  }
  r.filterIndex = 1;
  // Cancelling changes nothing and says nothing.
  const auto chosen = platform::runFileDialog(r);
  if (!chosen) return;
  txtFilename->setText(QString::fromStdString(*chosen));
  // The true flag marks the path as picked in the file dialog; run compares against it to decide
  // whether to ask before overwriting.
  ws_.setExportPath(kind_, *chosen, true);
}

std::string PanelExportDialog::runExport(const std::string& path) {
  // DXF and offsets write directly and return their message; only the image takes the planning and
  // tiled path below.
  if (kind_ == PanelExport::Dxf) return ExportPanelDxf(ws_, path);
  if (kind_ == PanelExport::Offsets) {
    return ExportPanelOffsets(ws_, path, ws_.exportChoices.offsetsFormat);
  }
  FullSizeImagePlan plan;
  // A non-empty problem from planning returns before any control is disabled or the busy callback
  // runs.
  const std::string problem = PlanFullSizeImage(ws_.panelLayout, sldrScale->value(), plan);
  if (!problem.empty()) return problem;
  // The controls that would change the file, start a second run or alter the scale stay disabled
  // for the render's length.
  for (QWidget* w : std::initializer_list<QWidget*>{cmdChange, cmdRun, sldrScale}) w->setEnabled(false);
  if (onBusy) onBusy(true);
  // One surface of the plan's tile size is handed to ExportFullSizeImage, which reads its rows
  // back through the blueRow callback.
  platform::ImageSurface tile(plan.tileWidth, plan.tileHeight);
  const std::string message = ExportFullSizeImage(
      ws_, tile, plan, path,
      [this](int percent) {
        progressBar->setValue(percent);
        // repaint paints at once: the export runs on this thread, so no event loop turns until it
        // returns.
        progressBar->repaint();
      },
      [&tile](int y, std::uint8_t* blue) { tile.blueRow(y, blue); });
  // The layout window's boxes and these controls come back whether the message reports success or
  // a problem.
  if (onBusy) onBusy(false);
  for (QWidget* w : std::initializer_list<QWidget*>{cmdChange, cmdRun, sldrScale}) w->setEnabled(true);
  return message;
}

void PanelExportDialog::run() {
  const std::string path = txtFilename->text().toStdString();
  std::error_code ec;
  // A path picked through Change and left unchanged needs no question; editing the box stores the
  // typed text as not picked, so a typed or proposed name that exists is asked about.
  const bool picked = ws_.exportChoices.pickedPath(kind_) && ws_.exportChoices.path(kind_) == path;
  // An empty path, or an exists check that fails and sets ec, skips the question and goes on to
  // the export.
  if (!picked && !path.empty() && std::filesystem::exists(path, ec) &&
      platform::showMessage("\"" + path + "\" already exists. Do you want to replace it?",
                            platform::MessageButtons::YesNo,
                            platform::MessageIcon::Question) != platform::MessageAnswer::Yes)
    return;
  // The file the export goes to stays this design's.
  ws_.setExportPath(kind_, path);
  const std::string message = runExport(path);
  // On failure the dialog stays open with its path so the user can change it and retry.
  if (!message.empty()) {
    platform::showMessage(message, platform::MessageButtons::Ok, platform::MessageIcon::Exclamation);
    return;
  }
  // The done message gets the scale step only for the image; the other kinds pass 0.
  platform::showMessage(
      PanelExportDoneMessage(ws_, kind_, kind_ == PanelExport::Image ? sldrScale->value() : 0));
  // Hidden, not closed: the owner keeps the dialog for reuse until closeExports.
  hide();
}

}  // namespace kv
