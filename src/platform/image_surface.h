// The picture surface on a QImage, and the widget that shows one.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>

#include "core/draw/picture_surface.h"

namespace kv::platform {

// A PictureSurface drawn into a QImage (RGB32), without antialiasing. The
// drawing is kept (AutoRedraw): the widget shows the image.
class ImageSurface : public PictureSurface {
 public:
  explicit ImageSurface(int width = 1, int height = 1);
  ~ImageSurface() override;
  // Resizes the image, keeping scale, colours and mapping; the content is
  // cleared to the back colour.
  void resize(int width, int height);
  const QImage& image() const;
  // ... every PictureSurface operation, implemented on QPainter.
};

// A widget showing an ImageSurface, with mouse and key events handed to
// callbacks in pixels.
class PictureWidget : public QWidget {
  Q_OBJECT
 public:
  explicit PictureWidget(QWidget* parent = nullptr);
  ImageSurface& surface();
  // callbacks for mouse down/move/up (button, shift state, x, y in user
  // units of the surface's scale), key down/up, resize.
};

// Loads a BMP picture from a file; a null image when it cannot be read.
QImage loadBmp(const std::string& path);

}  // namespace kv::platform
