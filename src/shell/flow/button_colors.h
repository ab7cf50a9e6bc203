#pragma once

#include <string_view>

#include "art/ui/theme.h"

namespace kestrow {

/// The kit paints its buttons from a tone, so that is what a colour's name stands for. An unknown one is
/// green.
constexpr kit::Tone ConvertStrToColorSprite(std::string_view colorStr) {
  if (colorStr == "blue") return kit::kBlue;
  if (colorStr == "purple") return kit::kPurple;
  if (colorStr == "yellow") return kit::kGold;
  if (colorStr == "red") return kit::kRed;
  return kit::kGreen;
}

}  // namespace kestrow
