/*
 * Turns remote configuration records into the game's own structures, and rejects values the game
 * could not honour. Missing fields fall back to defaults, while wrong shapes, negative rewards,
 * unknown reward types and an unsuitable reward calendar go to Record::Fail. The readers for
 * single entries serve the public ones, which handle whole objects or lists.
 */
#include "shell/boot/remote_records.h"

#include <algorithm>

namespace kestrow {
namespace {

constexpr int kDaysInWeek = 7;

void RequireObject(const Record& record) {
  if (!record.IsObject()) record.Fail("expected an object");
}

/// By its number or its name.
DailyReward::RewardType ReadRewardType(const Record& type) {
  const auto& names = DailyReward::kTypeNames;
  // An unknown name makes find return the end, so the number equals the size and fails the range
  // test below just as a number too large does.
  const auto number = type.IsText() ? std::ranges::find(names, type.Text()) - names.begin() : type.Int(0);
  // The cast that follows relies on Fail not returning.
  if (number < 0 || number >= std::ssize(names)) type.Fail("there is no such reward");
  return static_cast<DailyReward::RewardType>(number);
}

int ReadReward(const Record& amount, int fallback) {
  const int reward = amount.Int(fallback);
  if (reward < 0) amount.Fail("a reward cannot take money away");
  return reward;
}

DailyReward ReadDailyReward(const Record& day) {
  RequireObject(day);
  return {.rewardType = ReadRewardType(day["rewardType"]),
          .rewardAmount = ReadReward(day["rewardAmount"], 0)};
}

/// The calendar goes round and round the list, so after seven rounds every entry has met each of its
/// weekdays.
bool HasCharacterBeforeDaySeven(const std::vector<DailyReward>& days) {
  // Days count from zero, so the seventh has remainder 6. In a list of seven with Gorvath at index
  // 6, he stays on remainder 6 in every round. In a list of eight he returns on day 14, remainder
  // 0, and the list is refused. An empty list skips the loop, and with it the division by zero.
  for (std::size_t day = 0; day < days.size() * kDaysInWeek; ++day) {
    const bool isCharacter = days[day % days.size()].rewardType == DailyReward::RewardType::Gorvath;
    if (isCharacter && day % kDaysInWeek != kDaysInWeek - 1) return true;
  }
  return false;
}

}  // namespace

GameEconomy GameEconomy::Read(const Record& record) {
  RequireObject(record);
  GameEconomy economy;
  // The default of the fresh GameEconomy serves as the fallback, so a record need only name what
  // it changes.
  economy.successGoldReward = ReadReward(record["successGoldReward"], economy.successGoldReward);
  economy.successDiamondReward = ReadReward(record["successDiamondReward"], economy.successDiamondReward);
  economy.successXPReward = ReadReward(record["successXPReward"], economy.successXPReward);
  // A list that is present replaces the default one whole; entries are not merged.
  if (const Record targets = record["rankXPTargets"]; targets.Exists())
    economy.rankXPTargets = targets.Ints();
  if (const Record prices = record["skinPrices"]; prices.Exists()) {
    economy.skinPrices = prices.List([](const Record& row) { return row.Ints(); });
  }
  return economy;
}

// A missing flag reads as false, and missing levels leave the structure's own default.
CaptainSave CaptainSave::Read(const Record& record) {
  RequireObject(record);
  CaptainSave save{.roadMap = record["roadMap"].Bool(false),
                   .crimeboard = record["crimeboard"].Bool(false),
                   .islandFirstBuildOpened = record["islandFirstBuildOpened"].Bool(false),
                   .island = record["island"].Bool(false),
                   .islandState = record["islandState"].Bool(false)};
  if (const Record levels = record["levels"]; levels.Exists()) {
    save.levels = levels.List([](const Record& mayAppear) { return mayAppear.Bool(); });
  }
  return save;
}

std::vector<VideoButtonState> ReadVideoButtonStates(const Record& list) {
  return list.List([](const Record& button) {
    RequireObject(button);
    return VideoButtonState{.btnName = button["btnName"].Text(""),
                            .btnLevelEnabled = button["btnLevelEnabled"].Bool(true),
                            .leveltoActive = button["leveltoActive"].Int(0)};
  });
}

std::vector<DailyReward> ReadDailyRewards(const Record& list) {
  std::vector<DailyReward> days = list.List(ReadDailyReward);
  // Tested first, because the weekday check would let an empty list through.
  if (days.empty()) list.Fail("the list is empty");
  // The whole list is refused, not just the entry, since the fault depends on the list's length as
  // well as the position.
  if (HasCharacterBeforeDaySeven(days)) list.Fail("Gorvath would fall on a day other than the seventh");
  return days;
}

}  // namespace kestrow
