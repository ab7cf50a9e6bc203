// LevelManager: which main level comes when.

#include "core/persistence/data_model.h"
#include "core/util/quor_date_utils.h"
#include "core/util/text/text_helpers.h"
#include "engine/base/log.h"
#include "shell/flow/level_manager.h"

namespace kestrow {
namespace {

/// Counting round and round.
int PlaceIn(const auto& cycle, int number) {
  // An empty cycle must stop here, as the remainder by zero below is undefined. The number must
  // not be negative, since it is converted to the unsigned type of `size()`.
  if (cycle.empty()) throw std::out_of_range("there are no levels");
  return static_cast<int>(number % cycle.size());
}

const auto& AtCurrentLevel(const auto& cycle) { return cycle[PlaceIn(cycle, DataModel::CurrentLevel)]; }

}  // namespace

// The values are level types, not rows in playing order. With these 53 entries `CurrentLevel` 2
// gives type 13, and so does 55, since 55 % 53 is 2.
std::vector<int> LevelManager::DefaultLevelOrder() {
  return {0, 0, 13, 10, 10, 6, 6, 0, 13, 10, 3, 3, 5, 5, 2,  2, 13, 6, 3, 1, 1, 0, 12, 9, 9,  5, 11,
          4, 4, 12, 3,  13, 1, 0, 6, 2,  11, 0, 1, 9, 5, 12, 4, 13, 3, 6, 2, 0, 1, 10, 9, 12, 4};
}

// A type beyond the table wraps round: with 14 rows, type 16 lands on row 2.
int LevelManager::SlotOf(int levelType) const { return PlaceIn(levelNames, levelType); }

void LevelManager::SetLevelOrder(std::vector<int> order) {
  if (!order.empty()) levelOrder_ = std::move(order);
}

int LevelManager::GetLevelOrderValue() const { return AtCurrentLevel(levelOrder_); }

const std::string& LevelManager::level_name() const { return AtCurrentLevel(levelNames).name; }

// For "3,x,5" the order becomes 3, 5. If no piece is usable the list stays empty and
// `SetLevelOrder` keeps the order in force.
void LevelManager::LoadLevelsFromFirebase(const std::string& order) {
  Log::Info("[LevelManager] Firebase Remote Config 'roadmap_level_arrange' raw value: {}", order);
  std::vector<int> types;
  for (const std::string_view piece : stored_form::Split(order, ',')) {
    const std::optional<int> type = Helper::ParseInteger(piece);
    if (type && *type >= 0 && *type < std::ssize(levelNames)) types.push_back(*type);
  }
  SetLevelOrder(std::move(types));
  Log::Info("[LevelManager] Firebase Level Order Applied: {}", Helper::Join(levelOrder_, ", "));
}

void LevelManager::INIT() {
  game_context = kAtHome;
  Log::Info("[LevelManager] Default Level Order: {}", Helper::Join(levelOrder_, ", "));
  dateTimeNow_ = QuorDateUtils::Now();
}

}  // namespace kestrow
