#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/util/sound/which_sound.h"

namespace kestrow {

enum class AdLadderRewardKind { Coin, Gem, Ticket, Item };

/// One thing that a step pays.
struct AdLadderComponent {
  AdLadderRewardKind kind{};
  int amount = 0;
  std::string itemId;
};

/// A step of the chain. It pays nothing of a kind whose amount is 0 or less.
struct AdLadderRewardDefinition {
  int coins = 0;
  int gems = 0;
  int tickets = 0;
  std::string itemId;
  int itemAmount = 0;
  bool requiresAd = false;
  bool isVault = false;

  bool HasItem() const { return !itemId.empty() && itemAmount > 0; }
  /// In the order in which they are paid and shown.
  std::vector<AdLadderComponent> Components() const;
};

/// The cues of the ladder. An empty one is silent.
struct AdLadderSoundConfig {
  std::optional<WhichSound> adClaim = WhichSound::Success;
  std::optional<WhichSound> freeClaim = WhichSound::FindItem;
  std::optional<WhichSound> chipPickup = WhichSound::CollectMal;
  std::optional<WhichSound> itemSlide = WhichSound::Swipe;
};

struct AdLadderRemoteConfig {
  bool enabled = true;   ///< When false the chain shows, but nothing can be claimed.
  int displayCount = 6;  ///< The most cards to show.
  int loopStartIndex = 0;
  std::vector<AdLadderRewardDefinition> rewards;
  AdLadderSoundConfig sounds;

  /// From assets/liveops/ad_ladder.json, which has the form of the remote value.
  static AdLadderRemoteConfig BuiltIn();
  /// None for an empty text, for null, and (with an error in the log) for anything malformed.
  static std::optional<AdLadderRemoteConfig> ParseConfig(const std::string& json);

  /// The index into `rewards` of a place in the endless chain.
  int GetLoopedIndex(std::int64_t absoluteIndex) const;
};

/// "999", "1.6K", "2.5M".
std::string FormatLadderAmount(std::int64_t amount);

}  // namespace kestrow
