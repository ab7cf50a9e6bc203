#pragma once

#include <functional>

// What a level may tell the shell about how the player is doing.
namespace kestrow {

/// The kind of headline in the fail panel's newspaper.
enum class FailNewsTitle {
  Weapon,
  Alcohol,
  Drug,
  Parking,
  Helicopter,
  Motor,
  Innocent,
  Injury,
  Tank,
  Border,
  Hijacker,
};

enum class RadioFeedback { Positive, Negative, Warning };

/// Where the radio's calls stand in most levels: their middle so many units below the screen's top.
inline constexpr float kRadioBelowTop = 280;

/// Told the player's answer on the fail panel, true for Replay, at the press and before any ad. The level's
/// scene is gone by then. May be empty.
using DialogResult = std::function<void(bool)>;

}  // namespace kestrow
