#pragma once

#include "minigames/action/rescue/staging/rescue_wiring.h"

// The working parts of a rescue level, made, sized from its records and wired, before any of its looks: the
// scene dresses them, and the tests of the rules play them as they are.
namespace kestrow::Rescue {

/// The first-person arms' states and the clips' events that close the fire and reload cycles. `reload`
/// is the clip's own length; the arms play it to fit each gun's reload time.
AnimationGraph ArmGraph(float fireSeconds = 0.22f, float reloadSeconds = 1);
/// A bot's states: idle, walk, run, crouch, aim, shoot, reload and three hits.
AnimationGraph BotGraph();

struct RescueBuild {
  RescueParts parts;
  std::vector<RescueEnemyBot*> bots;
  std::vector<RescueDummy*> dummies;
  Camera* weaponCamera = nullptr;
  Node* aimPoint = nullptr;
};

/// Under `root`, which takes the level's root component. With `tutorial` the practice stand stands in for
/// the levels: one level with no bots, on the tutorial's path, and its three dummies.
RescueBuild AddRescueParts(Node& root, const RescueRecords& records, bool tutorial = false);

}  // namespace kestrow::Rescue
