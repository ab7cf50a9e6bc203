#pragma once

#include <map>
#include <string_view>

#include "art/people/tailor.h"

namespace kestrow {

/// Models one garment onto a body. The comment on each names its colours in order, where it has several.
using GarmentPattern = void (*)(Tailor&, const Garment&);
using GarmentPatterns = std::map<std::string_view, GarmentPattern>;

inline constexpr float kBeardThickness = 0.022f;

GarmentPatterns HairPatterns();
GarmentPatterns HeadgearPatterns();
GarmentPatterns FacewearPatterns();
GarmentPatterns ClothesPatterns();
GarmentPatterns GearPatterns();

/// Null when there is none of that name.
GarmentPattern FindPattern(std::string_view name);

/// A line round the head that is the same on both sides: its heights in degrees (see head::Point) at every
/// 15 degrees from the nose to the nape. The last one holds for the rest of the way.
std::function<float(float)> HeadLine(std::vector<float> heights);

}  // namespace kestrow
