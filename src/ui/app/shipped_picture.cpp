/*
 * Loads the named picture from the folder, or returns a blank white pixmap of the requested size
 * instead.
 */
#include "ui/app/shipped_picture.h"

#include <QColor>
#include <QString>

#include "core/model/config_paths.h"

namespace kv {

QPixmap ShippedPicture(const std::string& folder, const char* name, QSize size) {
  QPixmap p(QString::fromStdString(joinPath(folder, name)));
  if (p.isNull()) {
    p = QPixmap(size);
    p.fill(Qt::white);
  }
  return p;
}

}  // namespace kv
