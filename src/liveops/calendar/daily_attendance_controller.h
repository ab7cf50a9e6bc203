#pragma once

#include <array>
#include <optional>

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "platform/time/date_time.h"
#include "services/analytics/daily_reward.h"
#include "shell/needs/calendar.h"

namespace kestrow {

class Group;
class Image;
class Label;
class MainPageManager;
class UFOItem;
namespace kit {
class Card;
}

/// One cell of the calendar.
struct DailyAttendanceUIObject {
  Handle<Node> node;
  Handle<kit::Card> card;            ///< Days 1 to 6: the picture, the amount, the glow and the tick.
  Handle<Node> collectedStatePanel;  ///< Day 7, which has no card.
  Handle<Node> tutorial;             ///< The pointing hand.
  Handle<Label> dayText;
  Handle<Label> nameText;

  DailyReward::RewardType containedItem{};
  int amount = 0;
  bool isCollected = false;
};

/// The seven-day login calendar: one cell can be claimed on each UTC day. The date and the week are read once
/// in a run. Its node is always active.
class DailyAttendanceController final : public Component, public ICalendar {
 public:
  static constexpr int kDays = 7;
  static constexpr int kLastDay = kDays - 1;
  /// The last day's officer and car have this index on their tabs of the inventory.
  static constexpr int kPrizeItem = 11;

  std::array<DailyAttendanceUIObject, kDays> dailyAttendanceUIObjects;
  Handle<Node> panel;
  Handle<Node> content;  ///< Scales in and out.
  Handle<Group> dim;
  std::vector<Sprite> itemSprites;    ///< By reward type.
  std::vector<Sprite> lastDayImages;  ///< By week; the last one stays.
  Handle<Image> lastDayImageHolder;
  Handle<UFOItem> goldUFO, diamondUFO;
  Handle<Node> outerButton;
  Handle<Node> buttonUnlem;  ///< The button's "!" (ünlem).
  Handle<MainPageManager> mainPage;
  Event<int> claimed;  ///< For show: the cell's index.

  /// Call it once remote configuration has had its say on the rewards. Later calls do nothing.
  void Begin();

  void OnOpenDailyAttendance() override;
  /// From the home button: on any day.
  void OnOpenDailyAttendanceForced();
  void OnCloseDailyAttendance();
  void OnItemClicked(int itemId);
  void UfoCompleted(bool isGold);

  // For testers.
  /// Makes every opening count as a new day's until the next claim.
  void NextDay();
  void CheckValues() const;

 private:
  Routine Fetch();
  void FillCell(int index, int week);
  bool IsNewDay() const;
  void WriteDayTexts();
  void Open();
  /// Presses while the cells grow land where they are going to be; one that missed them counts once they
  /// stand.
  void OnUpdate() override;
  void FinishEntrance();
  int CellAt(Vec2 screenPoint) const;
  void FinishClosing();
  void ShowPointerAt(int index);
  void MarkCollected(int index);
  void MarkNext(int index);

  void ChangeWillGivenReward(int currentItemId);
  void GivePrize(int itemId);
  void GiveLastDayPrize(const DailyAttendanceUIObject& cell);
  void PayGold(const DailyAttendanceUIObject& cell, int amount);

  bool hasBegun_ = false;
  bool isDataFetch_ = false;  ///< The date is known and the cells are filled.
  bool isClosing_ = false;
  bool isEntering_ = false;         ///< The cells are scaling in.
  std::optional<Vec2> earlyPress_;  ///< During that, on no cell as it then was.
  DateTime dateTimeNow_;
  Tween motion_;
};

}  // namespace kestrow
