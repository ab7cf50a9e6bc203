#pragma once

#include <array>

#include "engine/scene/component.h"
#include "liveops/quests/quest_countdown.h"
#include "liveops/quests/quest_slots.h"

namespace kestrow {

class MainPageManager;

/// Three daily quests and a weekly one: rolls them, counts what the levels report, and pays them out. Its
/// node is always active.
class QuestSystem final : public Component, public IQuests {
 public:
  static constexpr int kDailySlots = 3;

  QuestRecords records;

  Handle<MainPageManager> mainPage;
  Handle<Node> questButtonMain, questButtonAlert;
  Handle<Node> newQuestPanel;
  std::array<QuestUIElems, kDailySlots> questUIElems;
  QuestUIElems questWeeklyUIElems;
  QuestBonusBar bonusBar;
  Handle<Label> dailyCounterText, weeklyCounterText;
  /// For show, once the balance has risen: the button that was pressed, the currency and the amount.
  Event<Node&, QuestRewardType, int> paid;

  void Init() override;
  void LogQuest(QuestEnum questID) override;
  void Button_OnQuestPanel(bool active) override;

  // These trust that their buttons show only while there is something to claim.
  void Button_OnClaimClicked(int questIndex);
  void Button_OnWeeklyClaimClicked(int questIndex);
  void Button_ClaimDiamond();

 private:
  void OnUpdate() override;

  void RollQuests();
  void RollWeeklyQuest();
  void ReSetQuests();
  void ReSetWeeklyQuests();
  void RollEndedPeriods();
  void Event_OnCountTimerEnded();

  void Pay(QuestRewardType currency, int amount, const std::string& period, int questIndex);

  void SetUIPanel(bool isActive) { newQuestPanel->SetActive(isActive); }
  void UpdateQuestToUI();
  void CheckMainPageQuestAlert();
  void SetDiamondClaimButton();
  void SetQuestTime();
  void WriteTime();

  // In seconds.
  int CalculateRemainingDaily() const;
  int CalculateRemainingWeekly() const;

  std::vector<Quest> currentDailyQuests_;  ///< By slot; empty until `Init`.
  Quest currentWeeklyQuest_;
  QuestCountdown dailyRemaining_, weeklyRemaining_;
};

}  // namespace kestrow
