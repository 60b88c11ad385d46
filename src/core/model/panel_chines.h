// The numbering of panels and chines that the developed panels and the 3D
// hull are built on: panel p is the strip between chines p and p + 1.
#pragma once

#include <optional>
#include <string>

#include "core/model/hull_model.h"

namespace kv {

// Whether panel p may name its chines as (p + 1, p) too.
enum class PanelChineOrder { Strict, Either };

// The first panel p that does not lie between chines p and p + 1; panelCount
// + 1 when there are fewer than panelCount + 1 chines; 0 when every panel is
// numbered so. The 3D hull takes the chines of a panel in either order, the
// development only as (p, p + 1).
int FirstPanelOffItsChines(const Design& d, PanelChineOrder order);

// What is wrong with panel p as FirstPanelOffItsChines found it, in words:
// too few chines for the panels (p = panelCount + 1), or a panel off its two.
std::string PanelChineFault(const Design& d, int p);

// Panel development samples panel p on chines p and p + 1 by number, so a
// design must number its panels that way (as the wizard and the templates
// do), with a chine more than it has panels. nullopt when it does; otherwise
// the message that tells the user why the panels cannot be developed.
std::optional<std::string> CheckPanelChineNumbering(const Design& d);

}  // namespace kv
