#pragma once

#include "minigames/border/pull_over/pull_over_manager.h"

namespace kestrow::PullOver {

/// How the road sounds and looks as the rules go: a cheer for a right verdict, a groan for a wrong one,
/// screeching tyres as a runner floors it, and the hint over the search until the first find.
class PullOverActing final : public Component {
 public:
  Handle<PullOverManager> level;
  Handle<Node> searchHint;

 private:
  void OnStart() override;
  void Judged(PullOverCharacter& driver, bool right);
  void Fled(PullOverCharacter& driver);
};

void AddActing(PullOverManager& level, Node& searchHint);

}  // namespace kestrow::PullOver
