#pragma once

#include "core/events/singleton.h"
#include "liveops/adladder/ad_ladder_config.h"

namespace kestrow {

/// The endless chain of gifts, and the player's place in it. It reads its remote value once, when it is
/// created, so it belongs on a node that wakes after remote configuration has arrived.
class AdLadderService final : public Singleton<AdLadderService> {
 public:
  Event<> OnRewardClaimed;  ///< After the chain has moved on.
  Event<> OnConfigUpdated;

  const AdLadderRemoteConfig& Config() const { return config_; }
  /// The number of claims so far.
  int CurrentIndex() const { return currentIndex_; }

  /// Without a configuration it takes the built-in one.
  void Initialize(std::optional<AdLadderRemoteConfig> config);
  void InitializeFromJson(const std::string& json);

  /// The step on a card; 0 is the head. None when the chain has no steps.
  std::optional<AdLadderRewardDefinition> GetRewardAtDisplayIndex(int displayIndex) const;
  bool CanClaimHead() const { return config_.enabled && !config_.rewards.empty(); }
  void ClaimHeadReward();
  void ResetProgress();

  /// `Play(&AdLadderSoundConfig::adClaim)`.
  void Play(std::optional<WhichSound> AdLadderSoundConfig::*cue) const;

 private:
  void OnCreate() override;

  void Grant(const AdLadderComponent& component);
  void Save(int currentIndex, int totalClaimedCount);

  AdLadderRemoteConfig config_;
  int currentIndex_ = 0;
  int totalClaimedCount_ = 0;
};

}  // namespace kestrow
