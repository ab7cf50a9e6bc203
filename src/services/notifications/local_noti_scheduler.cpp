/*
 * Decides when each trigger's notification is due and which message it carries. `RunRule` loads
 * the messages, checks the trigger's condition and works out a time in UTC. It then proposes
 * either all messages, spaced out, or a single chosen one, for the pipe to pick from later.
 * `SendOneSoon` skips both the conditions and the picking. Choosing a sequential message advances
 * a saved position, even if the pipe then drops the candidate.
 */
#include "services/notifications/local_noti_scheduler.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/persistence/data_model.h"
#include "core/persistence/side_models.h"
#include "core/util/quor_date_utils.h"
#include "core/util/quor_logger.h"
#include "engine/math/random.h"
#include "services/analytics/inventory_items_base_map.h"
#include "services/game_links.h"
#include "services/notifications/local_noti_pipe.h"
#include "services/notifications/noti_utils.h"

namespace kestrow {
namespace {

using enum NotificationTrigger;
using Items = InventoryItemsBaseMap;

constexpr int kSoonSeconds = 10;
/// Free only among the officers, but passed over in every tab.
constexpr int kSecondFreeItem = 7;
/// The spacing is a remote value, and must not carry a date off the calendar.
constexpr int kMaxSpacingHours = 24 * 365;

TimeSpan DailySpacing() {
  // A setting of 10000 hours, for example, is cut to 8760, which is 365 days.
  return TimeSpan::FromHours(
      std::clamp<int>(DataModel::NotiCheckEveryHour, -kMaxSpacingHours, kMaxSpacingHours));
}

bool WasPromoted() {
  const Handle<IPromotion> promotion = GameLinks::Current().promotion;
  // Without a promotion component the player counts as not promoted.
  if (promotion && promotion->IsRankUped()) return true;
  if (DataModel::CanLogNoti) QuorLogger::LogWarning("Noti Failed: Not promoted in this session");
  return false;
}

bool IsNewToSideGame(int missionsPlayed, std::string_view game) {
  // 0, 1 and 2 pass; from 3 on the reminder is withheld.
  if (missionsPlayed <= 2) return true;
  QuorLogger::LogWarning(fmt::format("Noti Failed: {} mission played 3 or more", game));
  return false;
}

bool HasBoughtAnItem() {
  for (const int tab : {Items::kDogs, Items::kCars, Items::kGuns}) {
    const auto owned = DataModel::InventoryStates[tab];
    // Item 0 is left out like the second free one, so owning it doesn't count as a purchase. The
    // characters tab isn't looked at.
    for (int item = 1; item < owned.Size(); ++item) {
      if (item != kSecondFreeItem && owned[item]) return true;
    }
  }
  return false;
}

bool MightGoShopping() {
  const int gold = DataModel::GoldCount;
  const int diamonds = DataModel::DiamondCount;
  // One reason is enough. Both limits are exclusive: a player with a bought item, exactly 3000
  // gold and 20 diamonds gets no reminder.
  if (!HasBoughtAnItem() || gold > 3000 || diamonds > 20) return true;
  QuorLogger::LogWarning(fmt::format("Noti Failed: User Has {} gold {} gem  skin True", gold, diamonds));
  return false;
}

bool Applies(NotificationTrigger trigger) {
  switch (trigger) {
    case Seq_On_Promoted_On_Session: return WasPromoted();
    case Seq_Played_Seat_Mission_Less_Than_3:
      return IsNewToSideGame(ShooterUIDataModel::StadCurrentMissionIndex, "Seat");
    case Seq_Played_Passenger_Mission_Less_Than_3:
      return IsNewToSideGame(BombUIDataModel::BusCurrentMissionIndex, "Passenger");
    case Seq_NoSkinBuyed_Or_3000GoldPlus_Or_20GemPlus: return MightGoShopping();
    default: return true;
  }
}

}  // namespace

void LocalNotiScheduler::ScheduleAllNotifications() {
  // Relies on the enum's order: triggers before `BoostCoinExpiresIn10Min` are run, and one placed
  // there without a case in `RunRule` proposes nothing.
  for (int trigger = 0; trigger < static_cast<int>(BoostCoinExpiresIn10Min); ++trigger) {
    RunRule(static_cast<NotificationTrigger>(trigger));
  }
}

void LocalNotiScheduler::RunRule(NotificationTrigger trigger) {
  data_.SetDatas();
  // The test for messages comes first, so a trigger without any doesn't log why its condition
  // failed. It also keeps `ChooseMessage` from dividing by a count of zero.
  if (data_.Get(trigger).empty() || !Applies(trigger)) return;
  const DateTime now = QuorDateUtils::UtcNow();
  switch (trigger) {
    case Rnd_24H_At_19_00:
      return ProposeAll(trigger, now, NotiUtils::GetNextRoundedHour(now, DataModel::NotiTargetHour),
                        DailySpacing());
    // Keeps the time of day of this call: leaving at 21:40 plans one message for 21:40 on each
    // following day, until the messages run out.
    case Rnd_24H_At_Last_Session_Hour: return ProposeAll(trigger, now, now.AddDays(1), TimeSpan::FromDays(1));
    // Counted from now. As the plan is made anew at a loss of focus, playing again pushes the
    // absence reminders back.
    case Rnd_If_No_Login_3_Days: return ProposeOne(trigger, now, now.AddDays(3));
    case Rnd_If_No_Login_5_Days: return ProposeOne(trigger, now, now.AddDays(5));
    case Rnd_If_No_Login_7_Days: return ProposeOne(trigger, now, now.AddDays(7));
    // The reward is there from midnight, but the hour of the last claim is one at which the player is awake.
    case Seq_On_Daily_Reward_Available:
      return ProposeOne(trigger, now, DataModel::DailyRewardTimer.Value().AddDays(1));
    case Seq_On_Promoted_On_Session:
    case Seq_NoSkinBuyed_Or_3000GoldPlus_Or_20GemPlus: return ProposeOne(trigger, now, now.AddHours(4));
    case Seq_Played_Seat_Mission_Less_Than_3:
    case Seq_Played_Passenger_Mission_Less_Than_3: return ProposeOne(trigger, now, now.AddMinutes(250));
    default: return;
  }
}

void LocalNotiScheduler::SendOneSoon(NotificationTrigger trigger) {
  data_.SetDatas();
  if (data_.Get(trigger).empty()) return;
  // Chosen once for both the text and the id, since a second call could give another message.
  const int index = ChooseMessage(trigger);
  const auto& [title, body] = data_.Get(trigger).at(index);
  const std::string id = NotiUtils::BuildId(trigger, index);
  QuorLogger::LogError("Noti Bypass: " + id);
  LocalNotiPipe::SendSingleNotification(
      {trigger, QuorDateUtils::UtcNow().AddSeconds(kSoonSeconds), kSoonSeconds, id, title, body});
}

void LocalNotiScheduler::ProposeAll(NotificationTrigger trigger, DateTime now, DateTime first,
                                    TimeSpan spacing) {
  DateTime when = first;
  // With three messages and a spacing of 24 hours, they fall at `first` and 24 and 48 hours after
  // it.
  for (int index = 0; index < std::ssize(data_.Get(trigger)); ++index, when = when + spacing) {
    Propose(trigger, index, NotiUtils::SecondsUntil(now, when));
  }
}

void LocalNotiScheduler::ProposeOne(NotificationTrigger trigger, DateTime now, DateTime when) {
  Propose(trigger, ChooseMessage(trigger), NotiUtils::SecondsUntil(now, when));
}

void LocalNotiScheduler::Propose(NotificationTrigger trigger, int index, int seconds) {
  // The index must come from the same trigger's list, as `at` throws beyond its end.
  const auto& [title, body] = data_.Get(trigger).at(index);
  NotiUtils::AddCandidate(trigger, index, title, body, seconds);
}

int LocalNotiScheduler::ChooseMessage(NotificationTrigger trigger) {
  const auto count = static_cast<int>(data_.Get(trigger).size());
  // Relies on the enum's order: triggers before this one draw a message at random, and the rest go
  // through theirs in turn.
  if (trigger < Seq_On_Daily_Reward_Available) return Random().Range(0, count);
  const int slot = static_cast<int>(trigger);
  const int next = DataModel::NotiMessageSequence[slot];
  // The position is saved for each trigger and grows without wrapping. With three messages, a
  // saved 7 gives index 1 and stores 8. Taking the remainder only on return keeps the index valid
  // when the number of messages changes.
  DataModel::NotiMessageSequence.Set(slot, next + 1);
  return next % count;
}

}  // namespace kestrow
