/*
 * Lets the profile code handle avatars and frames alike: Of picks the tab, saved data and report
 * values for one kind, and callers work through the result.
 */
#pragma once

#include "core/persistence/data_model.h"
#include "services/analytics/event_catalogue.h"
#include "services/analytics/user_properties.h"

namespace kestrow {

/// All in which choosing an avatar differs from choosing a frame.
struct ProfileChoice {
  static constexpr int kAvatarTab = 0;
  static constexpr int kFrameTab = 1;

  int tab;
  // References to the saved data, so writing through even a const ProfileChoice changes what is
  // stored.
  decltype(DataModel::AvatarIndex)& chosen;
  decltype(DataModel::UnlockedAvatars)& unlocked;
  decltype(DataModel::AvatarCosts)& costs;
  report::Property property;
  report::Source purchase;

  static ProfileChoice Of(bool isAvatar) {
    using namespace DataModel;
    using enum report::Property;
    using enum report::Source;
    // Values follow the order of the fields above.
    return isAvatar
               ? ProfileChoice{kAvatarTab, AvatarIndex, UnlockedAvatars, AvatarCosts, PlayerAvatar, BuyAvatar}
               : ProfileChoice{kFrameTab, FrameIndex, UnlockedFrames, FrameCosts, PlayerFrame, BuyFrame};
  }
};

}  // namespace kestrow
