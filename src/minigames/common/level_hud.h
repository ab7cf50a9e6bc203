#pragma once

#include "art/ui/banner_strip.h"
#include "art/ui/kit.h"
#include "engine/render/camera.h"

/// What the levels' screens have in common.
namespace kestrow {

/// The middle of a level's main buttons above the bottom of the screen, clear of the banner.
inline constexpr float kButtonRow = kit::kBannerStrip + 130;
/// How far below the top of the screen a panel under a chase's route bar starts, clear of the bar.
inline constexpr float kCatchBarDown = 262;

/// A level's canvas, behind everything that the shell shows over a level.
Node& AddLevelHud(Node& root);

struct DecisionOption {
  std::string name;
  kit::Text text;
  Sprite icon;
};

/// The two buttons of a judgement, named for what they do to the person or thing judged.
struct DecisionParts {
  Handle<Node> node;
  kit::ButtonParts stop;  ///< Red, on the left: arrest, reject.
  kit::ButtonParts pass;  ///< Green, on the right: let go, approve.
};

/// The two buttons by which the player passes judgement. Stopping someone is always on the same side.
DecisionParts AddDecisionButtons(Node& hud, const DecisionOption& stop, const DecisionOption& pass);

inline constexpr int kTextLetGo = 0;
inline constexpr int kTextArrest = 1;

/// Whenever the row is shown each button pops in about its own middle, so that a finger on it as it shows
/// presses it. Grown with the row, about the row's middle, they slid out from under such a finger.
void PopInPlace(const DecisionParts& row);

/// The decision on a person: "ArrestButton" is `stop` and "LetGoButton" is `pass`. They pop in when shown,
/// in place.
DecisionParts AddArrestButtons(Node& hud, int arrestText = kTextArrest, int letGoText = kTextLetGo);

/// How a side game has ended, on a green or a red ribbon. A win bursts confetti from the screen's middle,
/// unless `confetti` is false: a scene that bursts its own around the one who cheers says so.
void ShowVerdictRibbon(Node& hud, const Placement& placement, bool isWon, const kit::Text& text,
                       bool confetti = true);

/// Where a point of the world shows, from the middle of the screen: the place for a hand that points at it.
Vec2 HudPointOf(const Camera& camera, Vec3 worldPoint);

}  // namespace kestrow
