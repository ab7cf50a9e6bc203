#pragma once

namespace kestrow {

/// Bomb is the plane-boarding ladder, Swat the seat puzzle's, and RoadMap the rank page.
enum class TutorialTypes { CrimeBoard, Play, RoadMap, Quests, Race, Bomb, Swat };
inline constexpr int kTutorialCount = 7;

}  // namespace kestrow
