// The numbering of panels and chines that the developed panels and the 3D
// hull are built on: panel p is the strip between chines p and p + 1.
#pragma once

#include <optional>
#include <string>

#include "core/model/hull_model.h"

namespace kv {

// Panel development samples panel p on chines p and p + 1 by number, so a
// design must number its panels that way (as the wizard and the templates
// do), with a chine more than it has panels. nullopt when it does; otherwise
// the message that tells the user why the panels cannot be developed.
std::optional<std::string> CheckPanelChineNumbering(const Design& d);

}  // namespace kv
