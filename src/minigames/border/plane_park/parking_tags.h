#pragma once

#include <array>
#include <string_view>

namespace kestrow::PlanePark {

/// The tags that the plane's trigger looks for: the stand's three areas, in their order, a person, and an
/// obstacle.
inline constexpr std::array<std::string_view, 3> kParkAreaTags = {
    "ParkingLevel/ParkArea1", "ParkingLevel/ParkArea2", "ParkingLevel/ParkArea3"};
inline constexpr std::string_view kPersonTag = "Player";
inline constexpr std::string_view kObstacleTag = "Enemy";

}  // namespace kestrow::PlanePark
