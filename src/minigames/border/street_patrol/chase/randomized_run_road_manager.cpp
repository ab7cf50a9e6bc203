/*
 * Deals hidden obstacles out to the slots, one lane each, drawing on each lane's shuffled pool
 * without repeats.
 */
#include "minigames/border/street_patrol/chase/randomized_run_road_manager.h"

#include "engine/math/random.h"
#include "engine/scene/node.h"

namespace kestrow::CopPatrol {

std::vector<int> GenerateRandomArray(int slots) {
  std::array<int, kLaneCount> order{0, 1, 2};
  Random().Shuffle(order);
  std::vector<int> lanes;
  // With the order 2, 0, 1, seven slots get 2, 0, 1, 2, 0, 1, 2.
  for (int slot = 0; slot < slots; ++slot) lanes.push_back(order[slot % kLaneCount]);
  return lanes;
}

void RandomizedRunRoadManager::OnLevelInit() {
  const std::vector<int> lanes = GenerateRandomArray(GetNode().ChildCount());
  for (auto& pool : lanePools) Random().Shuffle(pool);
  for (int slot = 0; slot < std::ssize(lanes); ++slot) {
    const int lane = lanes[slot];
    // The division counts earlier uses of the lane: slot 7 takes entry 2 of its pool.
    Node& item = getItemsRef_.emplace_back(lanePools[lane].at(slot / kLaneCount))->GetNode();
    item.SetPosition(GetNode().Child(slot).Child(lane).ToWorld(item.Position())).SetActive(true);
  }
}

}  // namespace kestrow::CopPatrol
