#pragma once

#include "engine/scene/component.h"

namespace kestrow {

class Scene;

namespace CopPatrol {
class StreetCop_GameManager;
}

/// The street patrol's keys for its developers, on a keyboard: U plays the next variant, Y the one before
/// and I this one again. The mode's saved counter moves with them, so the level closes on the variant they
/// chose.
class StreetPatrolKeys final : public Component {
 public:
  Handle<CopPatrol::StreetCop_GameManager> patrol;

 private:
  void OnUpdate() override;
};

/// The street patrol, with its developers' keys.
void BuildStreetPatrolSceneWithKeys(Scene& scene);
/// The car ticket, with the same keys.
void BuildCarTicketSceneWithKeys(Scene& scene);

}  // namespace kestrow
