/*
 * Checks that each panel p lies between chines p and p + 1, with enough chines for every panel.
 * FirstPanelOffItsChines finds the first breach, PanelChineFault words it, and
 * CheckPanelChineNumbering joins the two under the strict order.
 */
#include "core/model/panel_chines.h"

namespace kv {

int FirstPanelOffItsChines(const Design& d, PanelChineOrder order) {
  const int panels = d.panelCount();
  // With 3 panels and 3 chines this gives 4 before any numbering is looked at; with no panels it
  // is skipped and 0 follows.
  if (panels >= 1 && d.chineCount() < panels + 1) return panels + 1;
  for (int p = 1; p <= panels; ++p) {
    const Panel& panel = d.panels[static_cast<std::size_t>(p)];
    const bool inOrder = panel.chine1 == p && panel.chine2 == p + 1;
    const bool swapped = panel.chine1 == p + 1 && panel.chine2 == p;
    // Panel 2 on chines (3, 2) passes Either but fails Strict.
    if (!inOrder && !(order == PanelChineOrder::Either && swapped)) return p;
  }
  return 0;
}

std::string PanelChineFault(const Design& d, int p) {
  const int panels = d.panelCount();
  if (p == panels + 1) {
    const int chines = d.chineCount();
    return "This design has " + std::to_string(panels) + (panels == 1 ? " panel" : " panels") + " but only " +
           std::to_string(chines) + (chines == 1 ? " chine" : " chines");
  }
  return "Panel " + std::to_string(p) + " does not lie between chines " + std::to_string(p) + " and " +
         std::to_string(p + 1);
}

std::optional<std::string> CheckPanelChineNumbering(const Design& d) {
  const int p = FirstPanelOffItsChines(d, PanelChineOrder::Strict);
  if (p == 0) return std::nullopt;
  // The ending follows from which fault was found.
  return PanelChineFault(d, p) + (p == d.panelCount() + 1 ? "; its panels cannot be developed."
                                                          : "; the panels cannot be developed.");
}

}  // namespace kv
