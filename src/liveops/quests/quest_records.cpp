/*
 * Turns the quest file into QuestRecords. One set of taken ids passes through the standard, VIP
 * and weekly pools in turn, so a repeated id is caught across pools as well as within one.
 */
#include "liveops/quests/quest_records.h"

#include <set>

namespace kestrow {
namespace {

QuestRewardType ReadCurrency(const Record& currency) {
  using enum QuestRewardType;
  // A quest that names no currency pays gold.
  return currency.Exists() ? currency.Choice<QuestRewardType>({{"gold", Gold}, {"diamond", Diamond}}) : Gold;
}

Quest ReadQuest(const Record& quest) {
  return {.questDescription = quest["note"].Text(""),
          .localID = quest["text"].Int(),
          .totalAmount = quest["total"].Int(),
          .rewardAmount = quest["reward"].Int(),
          .questEnum = static_cast<QuestEnum>(quest["id"].Int()),
          .questReward = ReadCurrency(quest["currency"]),
          .icon = quest["icon"].Text()};
}

std::vector<Quest> ReadPool(const Record& pool, std::set<int>& takenIds) {
  if (pool.Items().empty()) pool.Fail("the list is empty");
  for (const Record& quest : pool.Items()) {
    // insert() reports false for an id that is already in the set. Failing on the id's own record
    // ties the error to that entry.
    if (!takenIds.insert(quest["id"].Int()).second) quest["id"].Fail("another quest has this id");
  }
  return pool.List(ReadQuest);
}

}  // namespace

QuestRecords QuestRecords::Read(const Record& file) {
  std::set<int> takenIds;
  return {.stdQuests = ReadPool(file["standard"], takenIds),
          .vipQuests = ReadPool(file["vip"], takenIds),
          .WeeklyQuests = ReadPool(file["weekly"], takenIds),
          .dailyQuestTimerHours = file["dailyHours"].Int(),
          .weeklyQuestTimerHours = file["weeklyHours"].Int()};
}

}  // namespace kestrow
