#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "shell/needs/quests.h"

namespace kestrow::playtest {

/// Hears what a level reports, once it is made `IQuests::current`.
class QuestTally final : public Component, public IQuests {
 public:
  std::vector<QuestEnum> logged;

  void Init() override {}
  void LogQuest(QuestEnum id) override { logged.push_back(id); }
  void Button_OnQuestPanel(bool) override {}
};

}  // namespace kestrow::playtest
