#pragma once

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

}  // namespace kestrow
