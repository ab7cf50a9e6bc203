#pragma once

#include <string>
#include <vector>

#include "engine/data/record.h"
#include "shell/needs/quests.h"

namespace kestrow {

enum class QuestRewardType { Gold, Diamond };

struct Quest {
  std::string questDescription;  ///< For authors. The player reads `localID`.
  int localID = -1;              ///< Its text, which takes `totalAmount` as {0}.
  int totalAmount = 0;
  int rewardAmount = 0;
  QuestEnum questEnum = QuestEnum::QuestID_0;
  QuestRewardType questReward = QuestRewardType::Gold;  ///< A daily quest always pays gold.
  std::string icon;                                     ///< An emoji.
};

/// Each day brings the next two standard quests and the next VIP quest, each week the next weekly one.
struct QuestRecords {
  /// Refuses an empty list, and an id that comes twice anywhere: saves know a quest by its id alone, and a
  /// daily quest would swallow the weekly one's count.
  static QuestRecords Read(const Record& file);

  std::vector<Quest> stdQuests, vipQuests, WeeklyQuests;
  int dailyQuestTimerHours = 0;
  int weeklyQuestTimerHours = 0;
};

}  // namespace kestrow
