#pragma once

#include <array>

/// Who is where in the race. It is all in RaceEventDataModel; lanes and places count from 0.
namespace kestrow::RaceEvent {

inline constexpr std::array kGoldRewardAmounts = {1500, 1000, 500};  ///< By place.
inline constexpr int kPaidPlaces = kGoldRewardAmounts.size();
inline constexpr int kUnplaced = 10;

/// Joined, and not yet decided.
bool IsRaceRunning();

/// Puts every lane on the start line, and draws the second at which each will pass each level.
void CreateBotValues(int laneCount, int raceSeconds);
/// To where the device's clock has them by now. They never move back, nor at all once the race is decided.
void AdvanceBots();

int LevelsOf(int lane);

struct Standing {
  bool isOver = false;
  int yourIndex = kUnplaced;
};

/// The player wins ties. With `timeIsUp` every lane counts as having finished where it is.
Standing JudgeRace(bool timeIsUp);

}  // namespace kestrow::RaceEvent
