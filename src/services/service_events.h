#pragma once

#include <string_view>

// The bus keys on which the services listen.

namespace kestrow::AdBusEvents {
/// The shell has reached the menu or the first level: time to load the first rewarded ad.
inline constexpr std::string_view FIRST_LOAD_REWARDED = "FirstLoadRewarded";
/// The player has asked, in the settings, to change their consent to personalised ads.
inline constexpr std::string_view REVOKE_AD_CONSENT = "adevents.revoke_ad_consent";
}  // namespace kestrow::AdBusEvents

/// For the cheat panel. Both carry a NotificationTrigger.
namespace kestrow::LocalNotiEvents {
inline constexpr std::string_view ON_CHECK_NOTIFICATION = "localnoti_events.on_check_notification";
inline constexpr std::string_view ON_BYPASS_NOTIFICATION = "localnoti_events.on_bypass_notification";
}  // namespace kestrow::LocalNotiEvents
