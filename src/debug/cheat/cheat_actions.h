#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/persistence/data_model.h"
#include "engine/scene/component.h"
#include "progression/inventory/inventory_enums.h"

namespace kestrow {
class MainPageManager;
class Rank3DHelper;
}  // namespace kestrow

namespace kestrow::cheat {

/// What both panels do to the game. A setter that returns false has changed nothing, because the game could
/// not start from a save with that value.
class CheatActions final : public Component {
 public:
  /// Leaves room for all that counts on from the current level.
  static constexpr int kHighestLevel = DataModel::kMostLevels;

  Handle<MainPageManager> mainPage;
  std::vector<Handle<Rank3DHelper>> helper;

  bool SetLevel(int level);
  /// Anything above the highest rank gives that.
  bool SetRank(int rank);
  /// Equips the item, whether or not the player owns it.
  static bool Select(InventoryEnums::Tab tab, int item);
  void SetDiamonds(int count);
  void SetGold(int count);
  static void SetTickets(int count);
  /// Marks the cases up to `level` as paid, and keeps a second copy of those marks under `storageKey`.
  static void SetCrimeLevel(int level, std::string storageKey);

  /// Makes every main level the one of that row of the main table. False when there is no such row.
  bool LoopLevel(int levelType);
  /// Back to the order before the first loop.
  void StopLooping();
  /// The current main level, in place of whatever is open.
  static void StartLevel();
  static void WinLevel();
  static void LoseLevel();

  /// The league's table is a file of its own, and stays.
  static void WipeAndQuit();

 private:
  std::optional<std::vector<int>> hardLevelOrder_;
};

}  // namespace kestrow::cheat
