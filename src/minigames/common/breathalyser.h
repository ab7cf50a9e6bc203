#pragma once

#include <optional>

#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "minigames/common/position_rotation_holder.h"

namespace kestrow {

/// What the scene makes of a breathalyser: the airport's drone, the pull-over's handheld one, or another. Its
/// animator has the states "Idle", "ToRed", "ToGreen", "Red" and "Green". Every handle is the scene's.
struct BreathalyserParts {
  Handle<Node> dizzyMeter;           ///< Shown and hidden as a whole.
  Handle<Node> dizzyMeterTransform;  ///< The part that moves to the mouth, a child of `dizzyMeter`.
  Handle<Label> dizzMeterText;       ///< The verdict's word, on its screen.
  Handle<Animator> dizzyMeterAnimator;
  PositionRotationHolder rest;  ///< The moving part's rest, in `dizzyMeter`'s space.
};

/// How one breathalyser's moves differ from another's, in seconds.
struct BreathalyserTimes {
  float popIn = 0.5f;   ///< The moving part grows from nothing, with a bounce.
  float backAfter = 2;  ///< From its setting off for the mouth to its going back.
  float backSeconds = 0.5f;
};

/// What every breathalyser does alike: it pops in, rests, reads a breath as drunk (red, "DRUNK") or sober
/// (green), holds its verdict, and goes back to its rest. Where it flies and when the level hears of it are
/// its level's. Not a component: the level's breathalyser keeps one and drives it.
class Breathalyser {
 public:
  explicit Breathalyser(BreathalyserTimes given = {}) : times(given) {}

  BreathalyserParts parts;
  BreathalyserTimes times;

  Node& Moving() const { return *parts.dizzyMeterTransform; }
  void SetShown(bool shown) const { parts.dizzyMeter->SetActive(shown); }
  /// Hidden, its word with it.
  void Hide() const;
  /// Grows the moving part from nothing to the size that it was built at.
  void PopIn();
  /// "Idle", at its rest.
  void Rest() const;
  /// The verdict as it comes: "ToRed" or "ToGreen", and its word shown.
  void ShowVerdict(bool drunk) const;
  /// The verdict held: "Red" or "Green".
  void HoldVerdict(bool drunk) const;
  /// Its screen blank again, "Idle" and no word, where it stands: a verdict that was someone else's.
  void ClearVerdict() const;
  /// Back to its rest `times.backAfter` after now: `onStart` as it starts back, `onComplete` once there.
  void GoBack(Action onStart, Action onComplete) const;

 private:
  std::optional<Vec3> builtScale_;
};

}  // namespace kestrow
