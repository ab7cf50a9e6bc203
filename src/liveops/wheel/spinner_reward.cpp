/*
 * Turns a reward into display text, an icon or a packed integer and back. The packing leaves out
 * `coinValue` and `tier`, so a decoded reward has 0 and Low there, whatever went in.
 */
#include "liveops/wheel/spinner_reward.h"

#include <algorithm>

namespace kestrow {

std::string SpinnerReward::AmountText(std::string_view currencySign) const {
  using enum SpinnerRewardType;
  const bool isCurrency = type == Coin || type == Gem || type == Badge;
  return std::string(isCurrency ? currencySign : "x") + std::to_string(amount);
}

Sprite LuckySpinnerData::GetIcon(SpinnerRewardType type) const {
  // A negative type turns into a huge unsigned index, so the one comparison below catches both
  // ends.
  const auto index = static_cast<std::size_t>(type);
  return index < icons.size() ? icons[index] : Sprite();
}

namespace SpinnerSegmentCodec {
namespace {

constexpr int kTypeMask = 0xf;
constexpr int kAmountMask = 0xfffff;
constexpr int kWeightMask = 0xff;
constexpr int kAmountShift = 4;
constexpr int kWeightShift = 24;

}  // namespace

std::int32_t Encode(const std::optional<SpinnerReward>& reward) {
  if (!reward) return 0;
  // A Gem of amount 50 and weight 30 gives 1 | 50 << 4 | 30 << 24 = 503317281. Clamping keeps a
  // large amount out of the weight's bits.
  return (static_cast<int>(reward->type) & kTypeMask) |
         std::clamp(reward->amount, 0, kAmountMask) << kAmountShift |
         std::clamp(reward->weight, 0, kWeightMask) << kWeightShift;
}

std::optional<SpinnerReward> Decode(std::int32_t packed) {
  if (!IsValid(packed)) return std::nullopt;
  return SpinnerReward{.type = static_cast<SpinnerRewardType>(packed & kTypeMask),
                       .amount = packed >> kAmountShift & kAmountMask,
                       .weight = packed >> kWeightShift & kWeightMask};
}

}  // namespace SpinnerSegmentCodec
}  // namespace kestrow
