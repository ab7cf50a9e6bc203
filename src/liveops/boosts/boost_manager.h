#pragma once

#include <memory>
#include <set>
#include <string_view>

#include "core/events/singleton.h"
#include "liveops/boosts/boost_trigger.h"
#include "platform/time/date_time.h"
#include "services/notifications/notification_trigger.h"
#include "shell/needs/boosts.h"

/// Both carry the BoostType.
namespace kestrow::BoostEvents {
inline constexpr std::string_view ON_BOOST_STARTED = "boost_events.on_boost_started";
inline constexpr std::string_view ON_BOOST_ENDED = "boost_events.on_boost_ended";
}  // namespace kestrow::BoostEvents

namespace kestrow {

/// The two boosts that double a level's gold or XP for a stretch of real time. One is offered for free; once
/// that has been declined or has run out, the rewarded ("Rv") phase begins for good and each costs an ad.
class BoostManager final : public Singleton<BoostManager>, public IBoosts {
 public:
  float boostDurationSeconds = 1800;
  float popupDelaySeconds = 1;                      ///< From a level's end to the free offer.
  std::optional<BoostTriggerConfig> triggerConfig;  ///< The shipped one unless given.

  static bool IsBoostActive(BoostType type) { return Remaining(type) > TimeSpan(); }
  static bool IsCoinBoostActive() { return IsBoostActive(BoostType::Coin); }
  static bool IsExpBoostActive() { return IsBoostActive(BoostType::Exp); }
  /// Zero unless it is running.
  static TimeSpan Remaining(BoostType type);
  int CoinMultiplier() const override { return IsCoinBoostActive() ? 2 : 1; }
  int ExpMultiplier() const override { return IsExpBoostActive() ? 2 : 1; }

  /// One that is running starts afresh: the times do not add up.
  void StartBoost(BoostType type);

  void OnLevelEnded(bool isSuccess) override;
  static void MarkFreeOfferShown();
  static void OnFreeOfferDeclined() { UnlockRvPhase(); }

  static bool IsRvPhaseUnlocked();
  static void UnlockRvPhase();
  static bool IsOfferVisible(BoostType type);
  static void RequestBoostOffer(BoostType type);

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void EndBoost(BoostType type);

  static void ScheduleExpiryNotification(BoostType type, DateTime end);
  static void CancelPendingNotification(NotificationTrigger trigger);

  std::unique_ptr<IBoostTrigger> trigger_;
  /// Those whose end is still to be handled. One that ran out between two runs is never among them.
  std::set<BoostType> running_;
  bool freeOfferQueued_ = false;
};

}  // namespace kestrow
