/*
 * Runs the coin and XP boosts around end times kept in DataModel: a boost is active while its
 * saved end lies in the future. OnCreate rebuilds running_ from those ends, StartBoost adds to it,
 * and OnUpdate ends what has run out, which also opens the rewarded phase. Finished levels go
 * through the trigger to one delayed free offer, while rewarded offers are queued on request.
 * Starting, ending and restoring a boost keep its local reminder in step.
 */
#include "liveops/boosts/boost_manager.h"

#include "core/events/quor_bus.h"
#include "core/localization/localizator.h"
#include "core/persistence/data_model.h"
#include "core/util/quor_date_utils.h"
#include "core/util/quor_logger.h"
#include "engine/base/log.h"
#include "services/notifications/local_noti_pipe.h"
#include "services/notifications/noti_utils.h"
#include "shell/home/overlays/main_page_organizator.h"

namespace kestrow {
namespace {

// Must agree with the ten minutes named in the fallback text and in the reminder triggers.
constexpr int kNotifyBeforeExpirySeconds = 600;
// None is left out, so loops over this can call TermsOf without a check.
constexpr std::array kBoosts = {BoostType::Coin, BoostType::Exp};

/// All in which the two differ.
struct Terms {
  // A reference into DataModel, so assigning through it changes the saved end time.
  QuorDateTime& endUtc;
  PopupType popup;
  NotificationTrigger reminder;
  int titleId;
  int bodyId;
  std::string_view name;  ///< For the reminder while no texts are loaded.
};

// Anything but Coin gets the XP terms, None included, so callers have to rule None out first.
Terms TermsOf(BoostType type) {
  using enum NotificationTrigger;
  if (type == BoostType::Coin) {
    return {DataModel::CoinBoostEndUtc,
            PopupType::BoostCoin,
            BoostCoinExpiresIn10Min,
            9005,
            9006,
            "2x Coin Boost"};
  }
  return {DataModel::ExpBoostEndUtc, PopupType::BoostExp, BoostExpExpiresIn10Min, 9007, 9008, "2x EXP Boost"};
}

void QueueOffer(BoostType type, bool overrideIsHomePage) {
  if (const auto queue = MainPageOrganizator::Instance()) {
    queue->SendPopupRequest(TermsOf(type).popup, overrideIsHomePage);
  }
}

}  // namespace

void BoostManager::OnCreate() {
  Singleton::OnCreate();
  if (!triggerConfig) triggerConfig = BoostTriggerConfig::Load();
  trigger_ = std::make_unique<LevelGateBoostTrigger>(triggerConfig);
  for (const BoostType type : kBoosts) {
    if (IsBoostActive(type)) running_.insert(type);
    // Dropped for both boosts, running or not; the last loop sets anew what is still due.
    CancelPendingNotification(TermsOf(type).reminder);
  }
  // A free boost that ran out between two runs never reaches EndBoost, and an offer left
  // unanswered never reaches the decline, so the phase is opened here. Needs running_ filled by
  // the loop above.
  if (DataModel::BoostFirstGateFired && running_.empty()) UnlockRvPhase();
  for (const BoostType type : running_) ScheduleExpiryNotification(type, TermsOf(type).endUtc);
}

// ---- Running

TimeSpan BoostManager::Remaining(BoostType type) {
  if (type == BoostType::None) return {};
  // An end in the past would give a negative span; clamping it makes an expired boost read as
  // zero.
  return std::max(TermsOf(type).endUtc.Value() - QuorDateUtils::UtcNow(), TimeSpan());
}

void BoostManager::StartBoost(BoostType type) {
  if (type == BoostType::None) return;
  const DateTime end = QuorDateUtils::UtcNow().AddSeconds(boostDurationSeconds);
  TermsOf(type).endUtc = end;
  running_.insert(type);
  ScheduleExpiryNotification(type, end);
  QuorBus::Publish(BoostEvents::ON_BOOST_STARTED, type);
}

void BoostManager::OnUpdate() {
  // Walks kBoosts rather than running_, since EndBoost erases from that set.
  for (const BoostType type : kBoosts) {
    if (running_.contains(type) && !IsBoostActive(type)) EndBoost(type);
  }
}

void BoostManager::EndBoost(BoostType type) {
  running_.erase(type);
  TermsOf(type).endUtc = DateTime();
  CancelPendingNotification(TermsOf(type).reminder);
  UnlockRvPhase();
  QuorBus::Publish(BoostEvents::ON_BOOST_ENDED, type);
}

// ---- Offers

void BoostManager::OnLevelEnded(bool isSuccess) {
  if (!trigger_ || IsRvPhaseUnlocked() || freeOfferQueued_) return;
  const BoostType type = trigger_->Evaluate(isSuccess, DataModel::CurrentLevel);
  if (type == BoostType::None || IsBoostActive(type)) return;
  // Not reset afterwards, so one manager queues at most one free offer in its lifetime.
  freeOfferQueued_ = true;
  After(popupDelaySeconds, [type] {
    // Asked again, as the boost may have begun during the delay.
    if (!IsBoostActive(type)) QueueOffer(type, false);
  });
}

void BoostManager::MarkFreeOfferShown() {
  if (!DataModel::BoostFirstGateFired) DataModel::BoostFirstGateFired = true;
}

bool BoostManager::IsRvPhaseUnlocked() { return DataModel::BoostRvPhaseUnlocked; }

void BoostManager::UnlockRvPhase() {
  if (!IsRvPhaseUnlocked()) DataModel::BoostRvPhaseUnlocked = true;
}

bool BoostManager::IsOfferVisible(BoostType type) {
  return IsRvPhaseUnlocked() && type != BoostType::None && !IsBoostActive(type);
}

void BoostManager::RequestBoostOffer(BoostType type) {
  if (IsOfferVisible(type)) QueueOffer(type, true);
}

// ---- Reminders

void BoostManager::ScheduleExpiryNotification(BoostType type, DateTime end) {
  // With the default 1800 seconds the reminder is due after 1200. A boost restored with 500
  // seconds left gives -100 and gets none.
  const DateTime notifyAt = end.AddSeconds(-kNotifyBeforeExpirySeconds);
  const int seconds = RoundToInt(static_cast<float>((notifyAt - QuorDateUtils::UtcNow()).TotalSeconds()));
  if (seconds <= 0) return;
  const Terms terms = TermsOf(type);
  CancelPendingNotification(terms.reminder);
  LocalNotiPipe::SendSingleNotification(
      {.trigger = terms.reminder,
       .whenUtc = notifyAt,
       .seconds = seconds,
       .id = NotiUtils::BuildId(terms.reminder, 0),
       .title = Localizator::Localize(terms.titleId, terms.name),
       .body =
           Localizator::Localize(terms.bodyId, fmt::format("Your {} expires in 10 minutes!", terms.name))});
}

void BoostManager::CancelPendingNotification(NotificationTrigger trigger) {
  // A failed cancel goes no further than the log, so starting or ending a boost carries on.
  try {
    LocalNotiPipe::CancelNotification(NotiUtils::BuildId(trigger, 0));
  } catch (const std::exception& error) {
    if (!DataModel::CanLogNoti) return;
    QuorLogger::LogError(fmt::format("BoostManager.CancelPendingNotification({}) failed: {}",
                                     kNotificationTriggerNames.at(static_cast<int>(trigger)), error.what()));
  }
}

}  // namespace kestrow
