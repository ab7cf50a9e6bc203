#pragma once

#include "liveops/wheel/spinner_reward.h"

namespace kestrow {

class Record;

/// Replacements for the shipped tuning. No remote key feeds them.
struct LuckySpinnerRemoteOverrides {
  static inline std::optional<float> CooldownHours;  ///< Counts only above 0.
  static inline std::optional<bool> ShowNextOnCooldown;
  /// `{"tiers": [{"picksPerDay": 4, "rewards": [{"type": 0, "amount": 50, "weight": 30}]}]}`, from the lowest
  /// tier up. Its picks must add up to the segments that the wheel has.
  static inline std::string TableJson;
};

/// What wheels are rolled from: so many segments out of each tier's pool.
struct LuckySpinnerTableConfig {
  using Picks = std::array<int, kSpinnerTierCount>;
  static constexpr Picks kDefaultPicks = {4, 2, 1, 1};

  SpinnerPools Pools;
  Picks PicksPerTier = kDefaultPicks;

  int TotalSegmentCount() const;
  /// It has picks, and rewards in every tier that has.
  bool IsValid() const;

  /// Tier by tier, without repeats until a pool runs out; its last draw then fills the tier.
  SpinnerRewards RollFreshWheel() const;

  /// The override if it is valid, or can be made so from `fallback`; otherwise `fallback`.
  static LuckySpinnerTableConfig Resolve(const LuckySpinnerData& fallback);
  static std::optional<LuckySpinnerTableConfig> TryFromJson(std::string_view json);
  static LuckySpinnerTableConfig MergeWithFallback(LuckySpinnerTableConfig remote,
                                                   const LuckySpinnerTableConfig& fallback);
  /// A starting point for writing an override.
  static std::string ExportToJson(const LuckySpinnerData& data, const Picks& picksPerTier = kDefaultPicks);
};

/// By weight, or evenly when none has any.
int PickWeightedTargetIndex(const SpinnerRewards& segments);

/// From the shipped file, which names its pools and types.
SpinnerPools ReadSpinnerPools(const Record& file);

}  // namespace kestrow
