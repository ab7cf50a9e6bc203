#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace kestrow {

/// `Badge` pays XP and `Teaser` a taser. A replacement table may name other numbers, which pay nothing.
enum class SpinnerRewardType { Coin, Gem, Badge, AdSkipTicket, Spray, Helicopter, Motorcycle, Teaser };
inline constexpr int kSpinnerRewardTypeCount = 8;

enum class SpinnerTier { Low, Mid, High, Jackpot };
inline constexpr int kSpinnerTierCount = 4;

struct SpinnerReward {
  SpinnerRewardType type{};
  int amount = 0;     ///< 0 or less shows nothing and pays nothing.
  int weight = 0;     ///< Its chance against the other segments of the wheel.
  int coinValue = 0;  ///< Only for whoever balances the table.
  SpinnerTier tier{};

  /// "50" for a currency, after `currencySign`, and "x2" for anything else.
  std::string AmountText(std::string_view currencySign = "") const;

  bool operator==(const SpinnerReward&) const = default;
};

using SpinnerRewards = std::vector<SpinnerReward>;
using SpinnerPools = std::array<SpinnerRewards, kSpinnerTierCount>;

/// The shipped rewards, and their pictures.
struct LuckySpinnerData {
  SpinnerPools pools;                                 ///< By tier.
  std::array<Sprite, kSpinnerRewardTypeCount> icons;  ///< By type.

  /// Empty for an unknown type.
  Sprite GetIcon(SpinnerRewardType type) const;
};

/// A reward in 32 bits: 4 of type, 20 of amount and 8 of weight. None is 0.
namespace SpinnerSegmentCodec {
std::int32_t Encode(const std::optional<SpinnerReward>& reward);
std::optional<SpinnerReward> Decode(std::int32_t packed);
inline bool IsValid(std::int32_t packed) { return packed != 0; }
}  // namespace SpinnerSegmentCodec

}  // namespace kestrow
