/*
 * Runs three daily quests and a weekly one: picks them, counts the player's actions, pays rewards
 * and fills the panel. Lasting state is in DataModel; the current quests are copies of records,
 * which Init either rolls for the first time or finds again from what was saved. LogQuest raises a
 * progress up to the quest's total, a claim adds one more, and a roll sets it back to 0. OnUpdate
 * checks for ended periods only at home.
 */
#include "liveops/quests/quest_system.h"

#include "core/localization/localizator.h"
#include "core/localization/text_arguments.h"
#include "core/persistence/data_manipulation.h"
#include "core/persistence/data_model.h"
#include "core/persistence/save_transaction.h"
#include "core/util/math/arrays.h"
#include "core/util/quor_date_utils.h"
#include "engine/frame/time.h"
#include "engine/ui/label.h"
#include "services/analytics/amplitude_manager.h"
#include "shell/flow/game_manager.h"
#include "shell/flow/level_manager.h"
#include "shell/home/layout/home_layout_manager.h"
#include "shell/home/main_page_manager.h"
#include "shell/toasts/in_game_noti_manager.h"

namespace kestrow {
namespace {

constexpr int kNeverRolled = -1;

// The pool must not be empty, which QuestRecords::Read ensures. With 5 quests, position 7 gives 2.
int Wrapped(int position, const std::vector<Quest>& pool) { return position % static_cast<int>(pool.size()); }

const Quest& At(int position, const std::vector<Quest>& pool) { return pool.at(Wrapped(position, pool)); }

/// The first with that id, or one past the last.
int IndexOf(QuestEnum id, const std::vector<Quest>& quests) {
  return static_cast<int>(std::ranges::find(quests, id, &Quest::questEnum) - quests.begin());
}

/// The progress after one more action. Reaching the total is announced.
int SetQuestLogged(const Quest& quest, int progress) {
  // Leaves a completed quest at its total and a claimed one at total + 1, so further actions
  // neither announce it again nor look like a claim.
  if (progress >= quest.totalAmount) return progress;
  if (++progress == quest.totalAmount) {
    const TextArgument total[] = {quest.totalAmount};
    InGameNotiManager::instance->ShowQuestMessage(WithArguments(Localizator::Localize(quest.localID), total));
  }
  return progress;
}

}  // namespace

void QuestSystem::Init() {
  if (DataModel::SelectedQuestIDs[0] == kNeverRolled) {
    // Spans both rolls, so that the first day and the first week are saved together.
    const SaveTransaction firstRoll;
    RollQuests();
    RollWeeklyQuest();
  } else {
    ReSetQuests();
    ReSetWeeklyQuests();
  }
  questButtonMain->SetActive(true);
  SetUIPanel(false);
}

void QuestSystem::OnUpdate() {
  // The list is empty until Init has run. Away from home no period is rolled, so the quests don't
  // change under a level.
  if (currentDailyQuests_.empty() || LevelManager::instance->game_context != LevelManager::kAtHome) return;
  if (newQuestPanel->IsActive()) {
    dailyRemaining_.CalculateChange(Time::Delta());
    weeklyRemaining_.CalculateChange(Time::Delta());
    WriteTime();
  }
  // Button_OnQuestPanel sets this flag. Until it has run once, an ended period is left as it is.
  if (DataModel::QuestIsInitialized) RollEndedPeriods();
}

// ---- Periods

int QuestSystem::CalculateRemainingDaily() const {
  return SecondsLeftOf(records.dailyQuestTimerHours, DataModel::QuestDailyTimer);
}

int QuestSystem::CalculateRemainingWeekly() const {
  return SecondsLeftOf(records.weeklyQuestTimerHours, DataModel::QuestWeeklyTimer);
}

// A period that ended long ago is rolled once, not once for each one missed, because the roll
// starts the new period now.
void QuestSystem::RollEndedPeriods() {
  const SaveTransaction newPeriods;
  if (CalculateRemainingWeekly() == 0) {
    // Raised before the roll, which picks the quest by this counter.
    ++DataModel::QuestWeekCounter;
    RollWeeklyQuest();
  }
  if (CalculateRemainingDaily() == 0) Event_OnCountTimerEnded();
}

void QuestSystem::Event_OnCountTimerEnded() {
  const SaveTransaction newDay;
  ++DataModel::QuestDayCounter;
  RollQuests();
}

/// A roll is saved whole: a kill in the middle of one could give a new quest the old one's progress, keep a
/// day's claims for the next, or count a period twice.
void QuestSystem::RollQuests() {
  using namespace DataModel;
  const SaveTransaction roll;
  DataManipulation::Remember(currentDailyQuests_);
  QuestDailyTimer = QuorDateUtils::Now();
  ClaimedQuestDiamond = 0;
  CompletedQuestAmount = 0;

  const Quest& vip = At(VipQuest_1, records.vipQuests);
  currentDailyQuests_ = {At(StandartQuest_1, records.stdQuests), At(StandartQuest_2, records.stdQuests), vip};
  Helper::ShuffleArray(currentDailyQuests_);
  // Looked up after the shuffle, which may have moved it. ReSetQuests needs the slot to know which
  // pool to search.
  VipQuestID = IndexOf(vip.questEnum, currentDailyQuests_);
  for (int slot = 0; slot < kDailySlots; ++slot) {
    SelectedQuestIDs.Set(slot, static_cast<int>(currentDailyQuests_[slot].questEnum));
    QuestDatas.Set(slot, 0);
  }

  // These positions are for the next roll; today's quests are known by SelectedQuestIDs. With 5
  // standard quests, a pair at 2 and 3 is followed by 4 and 0.
  StandartQuest_1 = Wrapped(StandartQuest_1 + 2, records.stdQuests);
  StandartQuest_2 = Wrapped(StandartQuest_1 + 1, records.stdQuests);
  VipQuest_1 = Wrapped(VipQuest_1 + 1, records.vipQuests);
  UpdateQuestToUI();
}

void QuestSystem::RollWeeklyQuest() {
  const SaveTransaction roll;
  DataManipulation::Remember(currentWeeklyQuest_);
  DataModel::QuestWeeklyTimer = QuorDateUtils::Now();
  DataModel::WeeklyQuestData = 0;
  ReSetWeeklyQuests();
}

void QuestSystem::ReSetQuests() {
  // Starts from blank quests, so an id that its pool no longer has leaves a blank slot.
  currentDailyQuests_.assign(kDailySlots, {});
  for (int slot = 0; slot < kDailySlots; ++slot) {
    const auto& pool = slot == DataModel::VipQuestID ? records.vipQuests : records.stdQuests;
    const int index = IndexOf(static_cast<QuestEnum>(DataModel::SelectedQuestIDs[slot]), pool);
    if (index < std::ssize(pool)) currentDailyQuests_[slot] = pool[index];
  }
}

void QuestSystem::ReSetWeeklyQuests() {
  // Week 1 takes the pool's first quest, and with 4 in the pool so does week 5.
  currentWeeklyQuest_ = At(DataModel::QuestWeekCounter - 1, records.WeeklyQuests);
  UpdateQuestToUI();
}

// ---- Counting and claiming

void QuestSystem::LogQuest(QuestEnum questID) {
  if (currentDailyQuests_.empty()) Init();
  // Blank slots carry this id and must not be counted.
  if (questID == QuestEnum::QuestID_0) return;
  if (const int slot = IndexOf(questID, currentDailyQuests_); slot < kDailySlots) {
    DataModel::QuestDatas.Set(slot, SetQuestLogged(currentDailyQuests_[slot], DataModel::QuestDatas[slot]));
  } else if (questID == currentWeeklyQuest_.questEnum) {
    DataModel::WeeklyQuestData = SetQuestLogged(currentWeeklyQuest_, DataModel::WeeklyQuestData);
  }
  CheckMainPageQuestAlert();
}

void QuestSystem::Button_OnClaimClicked(int questIndex) {
  const SaveTransaction claim;
  const int reward = currentDailyQuests_.at(questIndex).rewardAmount;
  // Goes from the total to total + 1, which marks the claim. It comes before Pay, which redraws
  // the rows from the saved values.
  DataModel::QuestDatas.AddTo(questIndex, 1);
  ++DataModel::CompletedQuestAmount;
  Pay(QuestRewardType::Gold, reward, "daily", questIndex);
  paid.Fire(*questUIElems[questIndex].questCompletedObj, QuestRewardType::Gold, reward);
}

void QuestSystem::Button_OnWeeklyClaimClicked(int questIndex) {
  const SaveTransaction claim;
  const Quest& quest = currentWeeklyQuest_;
  // Leaves CompletedQuestAmount alone, so weekly claims don't count towards the bonus diamonds.
  ++DataModel::WeeklyQuestData;
  Pay(quest.questReward, quest.rewardAmount, "weekly", questIndex);
  paid.Fire(*questWeeklyUIElems.questCompletedObj, quest.questReward, quest.rewardAmount);
}

void QuestSystem::Pay(QuestRewardType currency, int amount, const std::string& period, int questIndex) {
  const bool isDiamond = currency == QuestRewardType::Diamond;
  // A reference, so the saved balance itself changes and the event below reports the new one.
  QuorInt& balance = isDiamond ? DataModel::DiamondCount : DataModel::GoldCount;
  const std::string resource = isDiamond ? "diamond" : "coin";
  balance += amount;
  AmplitudeManager::SendResourceChangeEvent(resource, amount, balance, period + "_quest_claim");
  AmplitudeManager::DailyQuestEvents(resource, amount, fmt::format("{}_{}", period, questIndex));
  mainPage->RefreshGold();
  mainPage->RefreshDiamond();
  UpdateQuestToUI();
  GameManager::PlayButtonClick();
}

void QuestSystem::Button_ClaimDiamond() {
  const SaveTransaction claim;
  // Keeps the claim button hidden until the next daily roll sets it back to 0.
  DataModel::ClaimedQuestDiamond = 1;
  DataModel::DiamondCount += QuestBonusBar::kDiamonds;
  GameManager::PlayButtonClick();
  mainPage->RefreshDiamond();
  SetDiamondClaimButton();
  paid.Fire(*bonusBar.diamondClaimButton, QuestRewardType::Diamond, QuestBonusBar::kDiamonds);
}

// ---- The panel

void QuestSystem::Button_OnQuestPanel(bool active) {
  GameManager::PlayButtonClick();
  // Also sets both countdowns from the clock again, since they drift while they count frames.
  UpdateQuestToUI();
  SetUIPanel(active);
  DataModel::QuestIsInitialized = true;
  HomeLayoutManager::PopupIsOpen = active;
}

void QuestSystem::UpdateQuestToUI() {
  for (int slot = 0; slot < std::ssize(currentDailyQuests_); ++slot) {
    questUIElems[slot].Show(currentDailyQuests_[slot], DataModel::QuestDatas[slot], QuestRewardType::Gold);
  }
  // At the first roll the weekly quest is still blank here; RollWeeklyQuest then draws it again.
  questWeeklyUIElems.Show(currentWeeklyQuest_, DataModel::WeeklyQuestData, currentWeeklyQuest_.questReward);
  CheckMainPageQuestAlert();
  SetDiamondClaimButton();
  SetQuestTime();
}

void QuestSystem::CheckMainPageQuestAlert() {
  bool isAnyCompleted = false;
  for (int slot = 0; slot < std::ssize(currentDailyQuests_); ++slot) {
    // Equal, not at least: a claimed quest is past its total and must not light the alert.
    isAnyCompleted |= DataModel::QuestDatas[slot] == currentDailyQuests_[slot].totalAmount;
  }
  questButtonAlert->SetActive(isAnyCompleted);
}

void QuestSystem::SetDiamondClaimButton() {
  bonusBar.Show(DataModel::CompletedQuestAmount, DataModel::ClaimedQuestDiamond == 1);
}

void QuestSystem::SetQuestTime() {
  dailyRemaining_.Set(CalculateRemainingDaily());
  weeklyRemaining_.Set(CalculateRemainingWeekly());
  WriteTime();
}

// Writes just the two texts, as OnUpdate calls it every frame while the panel is open at home.
void QuestSystem::WriteTime() {
  dailyCounterText->SetText(dailyRemaining_.GetTimeStringFromDateData());
  weeklyCounterText->SetText(weeklyRemaining_.GetTimeStringFromDateData());
}

}  // namespace kestrow
