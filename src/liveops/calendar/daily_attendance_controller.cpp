/*
 * Runs the daily-reward calendar, from filling its cells to paying out a claim. One saved counter
 * of claims drives it: divided by kDays it gives the week, and its remainder the cell that is due.
 * Begin starts Fetch once, which fills the cells and enables opening; Open clears the taken flag
 * on a new day, and OnItemClicked pays out the due cell. Day checks and the claim's time stamp use
 * the time Fetch read, not the current clock. Opening may be a turn in MainPageOrganizator's
 * queue, so a turn declined or closed has to be handed back.
 */
#include "liveops/calendar/daily_attendance_controller.h"

#include "art/ui/card.h"
#include "core/localization/localizator.h"
#include "core/persistence/data_model.h"
#include "core/persistence/save_transaction.h"
#include "core/util/quor_date_utils.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/group.h"
#include "engine/ui/ui_tweens.h"
#include "services/analytics/amplitude_manager.h"
#include "shell/flow/game_manager.h"
#include "shell/home/main_page_manager.h"
#include "shell/home/overlays/main_page_organizator.h"
#include "shell/home/ufo_item.h"
#include "shell/needs/inventory.h"
#include "shell/toasts/in_game_noti_manager.h"

namespace kestrow {
namespace {

using Calendar = DailyAttendanceController;
using RewardType = DailyReward::RewardType;

constexpr int kTextDay = 911;  ///< Ends in its own space.
constexpr int kTextAlreadyClaimed = 915;
// The reward type's number is added to this, so type 3 has text 13513.
constexpr int kTextFirstRewardName = 13510;  ///< By reward type.
constexpr int kTextGoldPrize = 13502;
constexpr int kTextDiamondPrize = 13503;

constexpr int kConsolationGold = 500;
constexpr std::array kPrizeTabs = {0, 2};  ///< Characters and cars.
constexpr float kDimSeconds = 0.3f;
constexpr float kScaleSeconds = 0.4f;
constexpr int kNoCell = -1;

// The counter is not wrapped at the end of a week. If kDays is 7, a count of 9 means week 1, cell
// 2.
int CellToClaim() { return DataModel::DailyRewardWillGivenRewardID % Calendar::kDays; }

bool OwnsLastDayPrize() {
  return std::ranges::all_of(kPrizeTabs,
                             [](int tab) { return DataModel::InventoryStates[tab][Calendar::kPrizeItem]; });
}

kit::Text NameOf(RewardType type) { return kTextFirstRewardName + static_cast<int>(type); }

/// What the last cell will really pay.
kit::Text LastDayPrizeName(const DailyReward& reward) {
  // Has to mirror GivePrize and GiveLastDayPrize, or the cell would promise something else than it
  // pays. An owned Gorvath, like other non-currency types, turns into the 500 gold.
  if (reward.rewardType == RewardType::Gorvath && !OwnsLastDayPrize()) return NameOf(reward.rewardType);
  if (reward.rewardType == RewardType::Diamond) return {kTextDiamondPrize, {reward.rewardAmount}};
  return {kTextGoldPrize, {reward.rewardType == RewardType::Gold ? reward.rewardAmount : kConsolationGold}};
}

// Takes the day from the counter, so it has to run before the claim raises it.
void Report(const std::string& reward, int amount) {
  AmplitudeManager::DailyLoginEvents(reward, amount, fmt::format("day_{}", CellToClaim() + 1));
}

}  // namespace

void Calendar::Begin() {
  // The page can show many times; the exchange lets the first one through.
  if (!std::exchange(hasBegun_, true)) StartRoutine(Fetch());
}

Routine Calendar::Fetch() {
  const int currentWeek = DataModel::DailyRewardWillGivenRewardID / kDays;
  outerButton->SetActive(false);
  co_await NextFrame();

  dateTimeNow_ = QuorDateUtils::UtcNow();
  isDataFetch_ = true;
  lastDayImageHolder->sprite = lastDayImages.at(std::min<std::size_t>(currentWeek, lastDayImages.size() - 1));
  for (int day = 0; day < kDays; ++day) FillCell(day, currentWeek);
  for (int day = 0; day < CellToClaim(); ++day) MarkCollected(day);
  MarkNext(CellToClaim());
  buttonUnlem->SetActive(IsNewDay());
  outerButton->SetActive(true);
}

void Calendar::FillCell(int index, int week) {
  const std::vector<DailyReward>& rewards = GameManager::instance->DailyRewards;
  // Weeks run through the list and start over at its end: with 14 rewards and 7 days, week 2
  // begins at 14 % 14 = 0. The list must not be empty.
  const DailyReward& reward = rewards.at((week * kDays + index) % rewards.size());
  DailyAttendanceUIObject& cell = dailyAttendanceUIObjects.at(index);
  cell.containedItem = reward.rewardType;
  cell.amount = reward.rewardAmount;
  // The last cell has no card, so it must not get to the lines below.
  if (index == kLastDay) return LastDayPrizeName(reward).ShowOn(*cell.nameText);
  NameOf(reward.rewardType).ShowOn(*cell.nameText);
  cell.card->icon->sprite = itemSprites.at(static_cast<int>(reward.rewardType));
  cell.card->amount->SetText(fmt::format("X{}", reward.rewardAmount));
}

bool Calendar::IsNewDay() const {
  const DateTime lastClaim = DataModel::DailyRewardTimer;
  // Compares dates, not elapsed time: after a claim at 23:59, 00:01 counts as a new day.
  return lastClaim.Day() != dateTimeNow_.Day() || lastClaim.Month() != dateTimeNow_.Month();
}

void Calendar::MarkCollected(int index) {
  DailyAttendanceUIObject& cell = dailyAttendanceUIObjects.at(index);
  cell.isCollected = true;
  if (index == kLastDay) {
    cell.collectedStatePanel->SetActive(true);
  } else {
    cell.card->SetState(kit::CardState::Done);
  }
}

void Calendar::MarkNext(int index) {
  // Claiming the last cell passes kLastDay + 1, and the last cell has no card to highlight.
  if (index < kLastDay) dailyAttendanceUIObjects.at(index).card->SetState(kit::CardState::Current);
}

void Calendar::ShowPointerAt(int index) {
  // kNoCell matches no day and so hides every pointer.
  for (int day = 0; day < kDays; ++day) dailyAttendanceUIObjects[day].tutorial->SetActive(day == index);
}

// ---- Opening and closing

void Calendar::OnOpenDailyAttendance() {
  if (isDataFetch_ && IsNewDay()) return Open();
  // Nothing to show, so the turn is given back at once and the queue can go on.
  MainPageOrganizator::Instance()->OnActivePopupEnded();
}

void Calendar::OnOpenDailyAttendanceForced() {
  if (isDataFetch_) Open();
}

void Calendar::WriteDayTexts() {
  for (int day = 0; day < kDays; ++day) {
    dailyAttendanceUIObjects[day].dayText->SetText(
        Localizator::Sentence({Localizator::Localize(kTextDay), std::to_string(day + 1)}));
  }
}

void Calendar::Open() {
  WriteDayTexts();
  if (IsNewDay()) {
    // OnItemClicked refuses a claim while this is set, so a new day has to clear it.
    DataModel::HasTakenDailyReward = false;
    buttonUnlem->SetActive(true);
  }
  ShowPointerAt(IsNewDay() ? CellToClaim() : kNoCell);
  isClosing_ = false;
  dim->alpha = 0;
  content->SetLocalScale(0);
  panel->SetActive(true);
  motion_.Kill();
  isEntering_ = false;
  earlyPress_.reset();
  // The dim fades in for 0.3 seconds, then the window scales up for 0.4. isEntering_ covers the
  // second part, while the cells are still moving into place.
  motion_ = Sequence(*this)
                .Append(tween::Fade(*dim, 1, kDimSeconds))
                .AppendCallback([this] { isEntering_ = true; })
                .Append(tween::Scale(*content, 1, kScaleSeconds).SetEase(Ease::OutBack))
                .OnComplete([this] { FinishEntrance(); });
}

void Calendar::OnUpdate() {
  // Keeps a press that hits no cell while the window is growing, so FinishEntrance can test it
  // against the final layout. Presses on a cell are left to its button.
  if (isEntering_ && Pointer::WentDown() && CellAt(Pointer::Position()) < 0)
    earlyPress_ = Pointer::Position();
}

void Calendar::FinishEntrance() {
  isEntering_ = false;
  const int cell = earlyPress_ ? CellAt(*earlyPress_) : -1;
  earlyPress_.reset();
  if (cell >= 0) dailyAttendanceUIObjects[cell].node->Require<Button>().clicked.Fire();
}

int Calendar::CellAt(Vec2 screenPoint) const {
  for (int i = 0; i < kDays; ++i) {
    // Uses the on-screen rectangle, so the answer follows the window's current scale.
    if (RectOf(*dailyAttendanceUIObjects[i].node).ScreenRect().Contains(screenPoint)) return i;
  }
  return -1;
}

void Calendar::OnCloseDailyAttendance() {
  // Further presses are ignored until Open clears the flag.
  if (std::exchange(isClosing_, true)) return;
  GameManager::PlayButtonClick();
  isEntering_ = false;
  motion_.Kill();
  content->SetLocalScale(1.2f);
  motion_ = Sequence(*this)
                .Append(tween::Scale(*content, 0, kScaleSeconds))
                .Append(tween::Fade(*dim, 0, kDimSeconds))
                .OnComplete([this] { FinishClosing(); });
}

void Calendar::FinishClosing() {
  if (!panel->IsActiveSelf()) return;  // The queue has hidden it for an overlay that is not ours to end.
  // Hidden first, since the queue's next entry may be the calendar again.
  panel->SetActive(false);
  MainPageOrganizator::Instance()->OnActivePopupEnded();
}

// ---- Claiming

void Calendar::OnItemClicked(int itemId) {
  // Once today's reward is taken, a click on any cell brings the toast; before that, a cell that
  // is not due does nothing.
  if (DataModel::HasTakenDailyReward) {
    ShowToast(kTextAlreadyClaimed);
  } else if (itemId == CellToClaim() && !dailyAttendanceUIObjects.at(itemId).isCollected) {
    ChangeWillGivenReward(itemId);
  }
  buttonUnlem->SetActive(!DataModel::HasTakenDailyReward);
}

void Calendar::ChangeWillGivenReward(int currentItemId) {
  // Lives to the end of the method, so the flag, prize, counter and date all change within it.
  const SaveTransaction claim;
  DataModel::HasTakenDailyReward = true;
  GivePrize(currentItemId);
  ++DataModel::DailyRewardWillGivenRewardID;
  // The same value IsNewDay compares with, so from here on the day counts as claimed.
  DataModel::DailyRewardTimer = dateTimeNow_;
  ShowPointerAt(kNoCell);
  MarkCollected(currentItemId);
  MarkNext(currentItemId + 1);
  claimed.Fire(currentItemId);
}

void Calendar::GivePrize(int itemId) {
  const DailyAttendanceUIObject& cell = dailyAttendanceUIObjects.at(itemId);
  if (cell.containedItem == RewardType::Gold) {
    Report("coin", cell.amount);
    PayGold(cell, cell.amount);
  } else if (cell.containedItem == RewardType::Diamond) {
    Report("diamond", cell.amount);
    // The flyer is for show: the diamonds are added at once, and the counter's text is refreshed
    // when it lands.
    diamondUFO->FlyFrom(*cell.node, cell.amount);
    DataModel::DiamondCount += cell.amount;
  } else if (itemId == kLastDay) {
    GiveLastDayPrize(cell);
  } else {
    GameManager::SetButtonState(cell.containedItem, true);
  }
}

void Calendar::GiveLastDayPrize(const DailyAttendanceUIObject& cell) {
  const bool isOfficer = cell.containedItem == RewardType::Gorvath;
  if (!isOfficer || OwnsLastDayPrize()) {
    isOfficer ? Report("gorvath", 1) : Report("coin", kConsolationGold);
    return PayGold(cell, kConsolationGold);
  }
  // Set first, so the prize is owned even when there is no inventory to tell.
  for (const int tab : kPrizeTabs) DataModel::InventoryStates.Set(tab, kPrizeItem, true);
  if (!IInventory::current) return;
  for (const int tab : kPrizeTabs) IInventory::current->OnSelectEvent(tab, kPrizeItem, false);
}

void Calendar::PayGold(const DailyAttendanceUIObject& cell, int amount) {
  goldUFO->FlyFrom(cell.dayText->GetNode(), amount);
  DataModel::GoldCount += amount;
}

// The flyer hides itself once the counter has pulsed.
void Calendar::UfoCompleted(bool isGold) { isGold ? mainPage->RefreshGold() : mainPage->RefreshDiamond(); }

// ---- For testers

void Calendar::NextDay() { DataModel::DailyRewardTimer = dateTimeNow_.AddDays(1); }

void Calendar::CheckValues() const {
  for (const DailyAttendanceUIObject& cell : dailyAttendanceUIObjects) {
    Log::Info("{}", DailyReward::kTypeNames.at(static_cast<int>(cell.containedItem)));
  }
}

}  // namespace kestrow
