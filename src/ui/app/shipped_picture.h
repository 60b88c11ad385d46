// Pictures shipped beside the program (data/ in the source tree).
#pragma once

#include <QPixmap>
#include <QSize>
#include <string>

namespace kv {

// The picture `name` in the program folder, or an empty white one of `size`
// when it is missing or unreadable.
QPixmap ShippedPicture(const std::string& folder, const char* name, QSize size);

}  // namespace kv
