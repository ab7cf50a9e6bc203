/*
 * Plays the rivals from a timetable drawn once, before the start, instead of deciding their moves
 * as the race goes on. Advancing counts the entries that the elapsed time has passed, and judging
 * only compares the levels stored by then, so the bots have to be advanced first for an up-to-date
 * verdict.
 */
#include "liveops/race/race_standings.h"

#include "core/persistence/side_models.h"
#include "core/util/quor_date_utils.h"
#include "engine/math/random.h"

namespace kestrow::RaceEvent {
namespace {

using namespace RaceEventDataModel;

constexpr float kLeastShareOfBudget = 0.66f;

/// The most seconds that a bot takes over that level of this race.
int BudgetOf(int level, int raceSeconds) {
  const auto paces = BotCharacters[RaceIndex % BotCharacters.Size()];
  const int pace = paces[level % paces.Size()];
  // The pace picks a time for the whole race, split in whole seconds: pace 0 over 10 levels allows
  // 60 each.
  return (pace == 0 ? 600 : pace == 1 ? 1800 : raceSeconds) / AimedLevelCount;
}

std::vector<int> DrawThresholds(int raceSeconds) {
  std::vector<int> thresholds;
  for (int level = 0, sum = 0; level < AimedLevelCount; ++level) {
    const auto budget = static_cast<float>(BudgetOf(level, raceSeconds));
    sum += static_cast<int>(Random().Range(kLeastShareOfBudget * budget, budget));
    // The sum never falls, so the number of entries due equals the levels passed. The cap brings
    // even a slow bot home by the last second.
    thresholds.push_back(std::min(sum, raceSeconds));
  }
  return thresholds;
}

}  // namespace

bool IsRaceRunning() { return RaceEventStarted && IsJoinedRace && !RaceEventFinished; }

void CreateBotValues(int laneCount, int raceSeconds) {
  std::vector<std::vector<int>> schedule;
  for (int lane = 0; lane < laneCount; ++lane) schedule.push_back(DrawThresholds(raceSeconds));
  YouIndex = 0;
  BotAimValues = schedule;
  BotCurrentIndex = std::vector<int>(laneCount);
}

void AdvanceBots() {
  if (!IsRaceRunning()) return;
  const double elapsed = (QuorDateUtils::Now() - RaceLastEnterTime).TotalSeconds();
  for (int lane = 0; lane < BotCurrentIndex.Size(); ++lane) {
    const auto passed = std::ranges::count_if(BotAimValues[lane], [=](int due) { return due <= elapsed; });
    const int levels = lane == YouIndex ? PlayedLevelCount.Value() : static_cast<int>(passed);
    // Only a higher count is stored, so a clock set back takes no level away.
    if (levels > BotCurrentIndex[lane]) BotCurrentIndex.Set(lane, levels);
  }
}

int LevelsOf(int lane) {
  return std::min(lane == YouIndex ? PlayedLevelCount.Value() : BotCurrentIndex[lane],
                  AimedLevelCount.Value());
}

Standing JudgeRace(bool timeIsUp) {
  int finishers = 0, ahead = 0;
  for (int lane = 0; lane < BotCurrentIndex.Size(); ++lane) {
    finishers += LevelsOf(lane) == AimedLevelCount;
    // Strictly more levels count as ahead: at time up, 5 levels against 7, 5 and 3 give index 1.
    ahead += LevelsOf(lane) > LevelsOf(YouIndex);
  }
  const bool isPlaced = timeIsUp || LevelsOf(YouIndex) == AimedLevelCount;
  // Three finishers end the race for a player still driving, who then stays unplaced.
  return {.isOver = isPlaced || finishers >= kPaidPlaces, .yourIndex = isPlaced ? ahead : kUnplaced};
}

}  // namespace kestrow::RaceEvent
