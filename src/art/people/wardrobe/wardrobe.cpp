/*
 * Looks garments up by name across all the shelves, and turns lists of heights into lines round
 * the head.
 */
#include "art/people/wardrobe/wardrobe.h"

namespace kestrow {

GarmentPattern FindPattern(std::string_view name) {
  static const GarmentPatterns kAll = [] {
    GarmentPatterns all;
    // A name on two shelves keeps the pattern of the earlier one, since merge skips keys already
    // present.
    for (auto shelf : {HairPatterns, HeadgearPatterns, FacewearPatterns, ClothesPatterns, GearPatterns})
      all.merge(shelf());
    return all;
  }();
  const auto found = kAll.find(name);
  return found == kAll.end() ? nullptr : found->second;
}

std::function<float(float)> HeadLine(std::vector<float> heights) {
  return [heights = std::move(heights)](float around) {
    // `heights` must not be empty. For 50 degrees, place is 3.33, a third of the way from the
    // fourth height to the fifth.
    const float place = std::abs(around) / 15;
    const auto at = [&](size_t index) { return heights[std::min(index, heights.size() - 1)]; };
    return Lerp(at(FloorToInt(place)), at(FloorToInt(place) + 1), place - std::floor(place));
  };
}

}  // namespace kestrow
