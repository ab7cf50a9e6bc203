#pragma once

#include "engine/ui/graphic.h"

/// The searches by hand: two gloved hands that the finger drags over a body, and a bar that fills while
/// they rest on something hidden there. The body scanner's search and the pull-over's share these.
namespace kestrow::HandSearch {

/// The bar that fills while the hands rest on an item.
class HandSearchUI final : public Component {
 public:
  Handle<Node> panel;
  Handle<Graphic> fillImage;  ///< Its `fillAmount`, from 0 to 1.

  void SetActive(bool active) { panel->SetActive(active); }
  void FillImage(float amount) { fillImage->fillAmount = amount; }
};

/// A ring that fills clockwise, hidden, where the hands are searched: above them, on the level's canvas.
HandSearchUI& AddHandSearchUI(Node& hud, const Placement& placement);

}  // namespace kestrow::HandSearch
