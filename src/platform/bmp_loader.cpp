/*
 * Reads a BMP file through Qt as RGB32, giving a null image for an empty path or a failed load.
 */
#include "platform/bmp_loader.h"

#include <QString>

namespace kv::platform {

QImage loadBmp(const std::string& path) {
  QImage image;
  if (path.empty() || !image.load(QString::fromStdString(path), "BMP")) return QImage();
  return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace kv::platform
