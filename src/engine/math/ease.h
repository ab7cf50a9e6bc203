#pragma once

#include <optional>
#include <string_view>

namespace kestrow {

// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  Spring,
};
// clang-format on

/// Progress at `fraction` of the time: exactly 0 and 1 at the ends; Back, Elastic and Spring overshoot
/// between.
float Eased(Ease ease, float fraction);

/// For records, which spell an ease as the enumeration does ("OutBack").
std::optional<Ease> EaseNamed(std::string_view name);

}  // namespace kestrow
