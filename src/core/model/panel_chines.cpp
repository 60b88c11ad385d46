#include "core/model/panel_chines.h"

namespace kv {

std::optional<std::string> CheckPanelChineNumbering(const Design& d) {
  const int panels = d.panelCount();
  if (panels >= 1 && d.chineCount() < panels + 1) {
    return "This design has " + std::to_string(panels) + " panels but only " +
           std::to_string(d.chineCount()) + " chines; its panels cannot be developed.";
  }
  for (int p = 1; p <= panels; ++p) {
    const Panel& panel = d.panels[static_cast<std::size_t>(p)];
    if (panel.chine1 != p || panel.chine2 != p + 1) {
      return "Panel " + std::to_string(p) + " does not lie between chines " + std::to_string(p) + " and " +
             std::to_string(p + 1) + "; the panels cannot be developed.";
    }
  }
  return std::nullopt;
}

}  // namespace kv
