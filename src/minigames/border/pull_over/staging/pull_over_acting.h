#pragma once

#include "minigames/border/pull_over/pull_over_manager.h"

namespace kestrow::PullOver {

/// How the road sounds and looks as the rules go: a cheer for a right verdict, a groan for a wrong one,
/// screeching tyres as a runner floors it, the hint over the search until the first find, and the window's
/// camera, which turns to watch a car that is sent on drive off rather than stare at the road it leaves.
class PullOverActing final : public Component {
 public:
  Handle<PullOverManager> level;
  Handle<Node> searchHint;

 private:
  void OnStart() override;
  void Judged(PullOverCharacter& driver, bool right);
  void Fled(PullOverCharacter& driver);
  void Leaving(PullOverCar& car, float delay);
  void OnLateUpdate() override;

  Handle<PullOverCar> leaving_;
  float watchLeft_ = 0;
};

void AddActing(PullOverManager& level, Node& searchHint);

}  // namespace kestrow::PullOver
