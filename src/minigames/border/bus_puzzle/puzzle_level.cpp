/*
 * Records how each bus stands at creation and restores that on Init; the manager hides every
 * layout before it shows and resets one.
 */
#include "minigames/border/bus_puzzle/puzzle_level.h"

namespace kestrow::BusPuzzle {

void PuzzleLevel::OnCreate() {
  for (const Handle<Node>& bus : buses) {
    positions.push_back(bus->Position());
    quaternions.push_back(bus->LocalEuler());
  }
}

void PuzzleLevel::Init() {
  for (size_t i = 0; i < buses.size() && i < positions.size(); ++i) {
    // A bus that has driven off destroyed its node, so it is not restored.
    if (!buses[i]) continue;
    buses[i]->SetPosition(positions[i]);
    buses[i]->SetLocalEuler(quaternions[i]);
  }
}

void PuzzleLevelManager::InitLevel(int index) {
  level = index;
  DeActivateAllLevel();
  // The index must lie within levels, or at throws.
  PuzzleLevel& layout = *levels.at(level);
  layout.GetNode().SetActive(true);
  layout.Init();
}

void PuzzleLevelManager::DeActivateAllLevel() {
  for (const Handle<PuzzleLevel>& layout : levels) layout->GetNode().SetActive(false);
}

}  // namespace kestrow::BusPuzzle
