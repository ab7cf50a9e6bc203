#pragma once

#include "art/ui/icons.h"
#include "art/ui/theme.h"

namespace kestrow::kit {

enum class HandMove {
  Tap,
  DoubleTap,
  Hold,
  Swipe,  ///< Presses, slides by `reach` and lifts.
  Scrub,  ///< Slides to and fro, `reach` to either side.
};

/// A glove that shows what to do, over and over. Its node is where the fingertip lands: move or turn that.
class PointingHand final : public Component {
 public:
  void Play(HandMove move, Vec2 reach = {240, 0});

 private:
  void OnAttach() override;
  void OnEnable() override { Play(move_, reach_); }
  void OnUpdate() override;
  void Show();

  Handle<Node> glove_;
  Handle<Graphic> ripple_;
  HandMove move_ = HandMove::Tap;
  Vec2 reach_;
  float seconds_ = 0;
};

/// It takes no touches.
PointingHand& AddHand(Node& parent, const Placement& placement = {}, HandMove move = HandMove::Tap,
                      Vec2 reach = {240, 0});

/// Slowly turning rays, to put behind a reward.
Image& AddSunburst(Node& parent, const Placement& placement, Color color = palette::kYellow);
/// A soft light that breathes.
Image& AddGlow(Node& parent, const Placement& placement, Color color = palette::kYellow);
/// Cross hairs in a ring, 150 units across, that pulse each time they are shown: where a finger aims or
/// holds.
Node& AddSight(Node& parent, std::string name, Vec2 at = {});
/// A magnifying glass whose lens, 150 units across, lies on the node's middle, with its handle to the lower
/// right; it pulses each time it is shown: where a finger searches.
Node& AddMagnifier(Node& parent, std::string name, Vec2 at = {});

}  // namespace kestrow::kit
