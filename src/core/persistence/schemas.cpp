// The one place where the schemas' fields are defined, after the functions that their defaults call.
#define KESTROW_DEFINE_SCHEMAS

#include <algorithm>
#include <array>
#include <climits>
#include <vector>

#include "build_settings.h"
#include "core/util/quor_date_utils.h"

namespace kestrow {
namespace {

using Ints = std::vector<int>;
using Flags = std::vector<bool>;

using QuorDateUtils::Now;

constexpr int kAvatarCount = 35, kFrameCount = 11;
constexpr int kRankCount = 13;  ///< The thresholds of RankXPs, one for each rank.

Ints Zeros(int count) { return Ints(count); }

Flags FirstFlags(int set, int count) {
  Flags flags(count);
  std::fill_n(flags.begin(), set, true);
  return flags;
}

Flags FlagsAt(const Ints& set, int count) {
  Flags flags(count);
  for (const int index : set) flags.at(index) = true;
  return flags;
}

std::vector<Ints> InventoryPrices() {
  return {
      {0, 1200, 1400, 3000, 1, 20, 1, 3800, 1, 30, 0, 0, 0, 0, 0, 0, 0},  // Characters.
      {0, 300, 600, 1500, 2500, 10, 40, 1, 1, 1},                         // Dogs.
      {0, 600, 900, 1800, 10000, 15, 50, 1, 1, 1, 0, 0},                  // Cars.
      {0, 550, 1500, 1, 3500, 50, 1, 2500, 30, 1, 3000, 75},              // Guns.
  };
}

std::vector<Flags> FirstOfEachInventoryTab() {
  std::vector<Flags> owned;
  for (const Ints& tab : InventoryPrices()) owned.push_back(FirstFlags(1, static_cast<int>(tab.size())));
  return owned;
}

Ints AvatarPrices() {
  Ints prices = {0, 50, 100, 150, 200};
  prices.resize(30, 250);
  prices.insert(prices.end(), {500, 500, 500, 1000, 1000});
  return prices;
}

Ints TribuneGold() {
  return {100, 120, 130, 140, 150, 150, 150, 150, 200, 200, 200, 250, 250, 250, 250, 250, 300, 300, 300, 300};
}

std::vector<Ints> RaceFinishSeconds() {
  return std::vector<Ints>(5, {1, 20, 45, 89, 120, 340, 560, 760, 1000, 1200, 1300, 1400, 1500, 1600, 2000});
}

std::vector<Ints> RacePaceClasses() {
  return {
      {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 2},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1},
  };
}

}  // namespace
}  // namespace kestrow

#include "core/persistence/data_model.h"
#include "core/persistence/side_models.h"

namespace kestrow {

namespace {

int LastOf(std::size_t count) { return static_cast<int>(count) - 1; }

}  // namespace

std::span<const SavedRange> Schema::Ranges() {
  // A selection names one of the items that the save keeps a flag for.
  static const std::vector<Ints> tabs = InventoryPrices();
  static const std::vector<SavedRange> ranges = {
      {"CurrentLevel", 0, DataModel::kMostLevels},
      {"SelectedCharacter", 0, LastOf(tabs[0].size())},
      {"SelectedDog", 0, LastOf(tabs[1].size())},
      {"SelectedCar", 0, LastOf(tabs[2].size())},
      {"SelectedGun", 0, LastOf(tabs[3].size())},
      {"AvatarIndex", 0, kAvatarCount - 1},
      {"FrameIndex", 0, kFrameCount - 1},
      {"RankIndex", 0, kRankCount - 1},
      {"DailyRewardWillGivenRewardID", 0, INT_MAX},
      // The quests' places in their pools, wrapped at each roll, and the week, which counts from 1.
      {"StandartQuest_1", 0, DataModel::kMostLevels},
      {"StandartQuest_2", 0, DataModel::kMostLevels},
      {"VipQuest_1", 0, DataModel::kMostLevels},
      {"QuestWeekCounter", 1, DataModel::kMostLevels},
      {"YouIndex", 0, RaceEventDataModel::kRaceLanes - 1},
      // Races closed so far, which picks each race's bots.
      {"RaceIndex", 0, DataModel::kMostLevels},
  };
  return ranges;
}

std::span<Schema* const> Schema::All() {
  static constexpr std::array kAll = {&DataModel::schema, &TribuneUIDataModel::schema,
                                      &BombUIDataModel::schema, &ShooterUIDataModel::schema,
                                      &RaceEventDataModel::schema};
  return kAll;
}

}  // namespace kestrow
