// The 3D view window "Korvanel - 3D Render": the hull drawn with OpenGL on a
// square picture, the camera orbiting with the mouse, the zoom and explode
// sliders, the display check boxes, the stress colouring for a chosen
// plywood thickness and the two 3D DXF exports.
//
// It takes the workspace, rebuilds its mesh (InitKayakVerts) when one of its
// own controls changes what the mesh shows or when the stations change, and
// draws one frame per screen update from the mesh alone. Frames follow Qt's
// frame updates: each frame asks for the next, so nothing spins.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "core/app/view3d_commands.h"
#include "core/app/workspace.h"
#include "core/render3d/camera.h"
#include "core/render3d/frame_scene.h"
#include "core/render3d/mesh_store.h"

class QCheckBox;
class QCloseEvent;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;

namespace kv {

namespace platform {
class ScreenSaverHold;
}

class RenderPicture;

class frmRender : public QWidget {
  Q_OBJECT
 public:
  // `opening` is what Open3DView returned. The window builds its first mesh
  // here; when that fails, failedStart() is true and the caller shows the
  // message and closes the window.
  frmRender(Workspace& ws, View3DOpening opening);
  ~frmRender() override;

  bool failedStart() const { return !startBuild_.ok(); }
  const MeshBuildResult& startBuild() const { return startBuild_; }

  // Called once the window has closed (the Close button, or a failure of the
  // graphics): the station count is back and the caller enables the main
  // window and the data panel again.
  std::function<void()> onClosed;
  // Shows the preferences window (a mesh that has too many stations).
  std::function<void()> showPreferences;

  // ---- state the picture reads ---------------------------------------------------
  const MeshStore& mesh() const { return mesh_; }
  const Design& design() const { return ws_.design; }
  FrameOptions frameOptions() const;
  OrbitCamera& camera() { return camera_; }
  int zoom() const;
  MeshOptions meshOptions() const { return options_; }

  // ---- controls (tests drive them) -----------------------------------------------
  QSlider* zoomSlider() const { return zoomSlider_; }
  QSlider* explodeSlider() const { return explodeSlider_; }
  QCheckBox* chkStress() const { return stress_; }
  QComboBox* cmbMaterialThickness() const { return thickness_; }
  QLabel* lblBendRadius() const { return bendRadius_; }
  QCheckBox* checkBox(const char* name) const;
  RenderPicture* picture() const { return picture_; }
  QPushButton* closeButton() const { return closeButton_; }

  // The Close button: restores the stations and closes.
  void closeView();
  // The export buttons.
  void exportModel();
  void exportWireFrame();
  // A frame could not be drawn: closes with the message.
  void graphicsFailed(const std::string& message);

 protected:
  // The window manager's close is the "Close" button.
  void closeEvent(QCloseEvent* event) override;

 private:
  void layOut();
  // InitKayakVerts with the current options; on a fault the last good mesh
  // stays and the message shows (with the preferences for the station limit).
  MeshBuildResult rebuild(bool report);
  void showBendRadius();
  void zoomChanged(int value);
  void explodeChanged(int value);
  void stressClicked();
  void thicknessChosen(int entry);
  void finish();

  Workspace& ws_;
  View3DOpening opening_;
  int subscription_ = 0;
  MeshStore mesh_;
  MeshOptions options_;
  OrbitCamera camera_;
  MeshBuildResult startBuild_;
  bool lastBuildOk_ = true;
  bool closed_ = false;
  std::unique_ptr<platform::ScreenSaverHold> screenSaver_;

  RenderPicture* picture_ = nullptr;
  QWidget* pictureBox_ = nullptr;  // holds the picture's window
  QWidget* controls_ = nullptr;
  QSlider* zoomSlider_ = nullptr;
  QSlider* explodeSlider_ = nullptr;
  QCheckBox* stress_ = nullptr;
  QComboBox* thickness_ = nullptr;
  QLabel* bendRadius_ = nullptr;
  QPushButton* closeButton_ = nullptr;
};

}  // namespace kv
