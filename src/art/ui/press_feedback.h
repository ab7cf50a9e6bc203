#pragma once

#include "art/ui/plate.h"
#include "engine/ui/controls/control.h"

namespace kestrow::kit {

/// Makes the control on its node sink under the finger and spring back. It moves only `body`, so the
/// control's own node is free for the game's tweens and its touch area stays put.
class PressFeedback final : public Component {
 public:
  Handle<Node> body;
  Handle<Plate> plate;            ///< Optional; sinks.
  Handle<RectTransform> content;  ///< Optional; rides on the plate's face.
  bool greyWhenOff = true;        ///< While the control's own `interactable` is false.

 private:
  void OnEnable() override;
  void OnLateUpdate() override;
  float WantedGrey() const;
  void Show();

  Handle<Control> control_;
  float pressed_ = 0;  ///< About 0 to 1; it overshoots.
  float speed_ = 0;
  float grey_ = 0;
  float sunk_ = 0;
};

/// Turns any picture or card into a button's looks: adds the feedback to the control's node, and returns
/// the body to build on.
Node& AddPressBody(Control& control);

}  // namespace kestrow::kit
