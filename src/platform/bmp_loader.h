// Pictures read from files.
#pragma once

#include <QImage>
#include <string>

namespace kv::platform {

// Loads a BMP picture from a file (UTF-8 path); a null image when it cannot be
// read. The picture comes back as RGB32.
QImage loadBmp(const std::string& path);

}  // namespace kv::platform
