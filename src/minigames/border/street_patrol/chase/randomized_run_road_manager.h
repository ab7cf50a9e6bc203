#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "minigames/border/street_patrol/chase/swiper_dir.h"
#include "minigames/common/level_item.h"

namespace kestrow::CopPatrol {

inline constexpr int kLaneCount = 3;

/// An obstacle. Its trigger lies a stride before it, so that a dodge which starts there clears it.
class DodgeItemController final : public Component {
 public:
  SwiperDir ItemDir = SwiperDir::up;  ///< The swipe that passes it.
};

/// The lane of each slot: the three in a random order, over and over.
std::vector<int> GenerateRandomArray(int slots);

/// Lays the chase's obstacles out. Its node's children are the slots, each with a child for every lane.
class RandomizedRunRoadManager final : public Component, public ILevelItem {
 public:
  /// Hidden obstacles for the left, middle and right lanes: at least a third of the slots in each. An
  /// obstacle's position is its offset from the lane's anchor.
  std::array<std::vector<Handle<DodgeItemController>>, kLaneCount> lanePools;

  void OnLevelInit() override;

  /// By slot.
  const std::vector<Handle<DodgeItemController>>& PlacedItems() const { return getItemsRef_; }

 private:
  std::vector<Handle<DodgeItemController>> getItemsRef_;
};

}  // namespace kestrow::CopPatrol
