/*
 * Builds the search's bar as a hidden panel with an empty ring, and returns the component through
 * which a search shows, fills and hides it.
 */
#include "minigames/common/hand_search/hand_search_ui.h"

#include "art/ui/progress.h"
#include "engine/ui/rect_transform.h"

namespace kestrow::HandSearch {

HandSearchUI& AddHandSearchUI(Node& hud, const Placement& placement) {
  Node& panel = AddRect(hud, "HandSearchBar", placement);
  auto& ui = panel.Add<HandSearchUI>();
  ui.panel = panel;
  ui.fillImage = kit::AddRing(panel, "Fill", Stretched(), {.tone = kit::kGreen, .hollow = true});
  ui.FillImage(0);
  panel.SetActive(false);
  return ui;
}

}  // namespace kestrow::HandSearch
