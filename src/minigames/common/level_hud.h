#pragma once

#include "art/ui/banner_strip.h"
#include "art/ui/kit.h"

/// What the levels' screens have in common.
namespace kestrow {

/// The middle of a level's main buttons above the bottom of the screen, clear of the banner.
inline constexpr float kButtonRow = kit::kBannerStrip + 130;

/// A level's canvas, behind everything that the shell shows over a level.
Node& AddLevelHud(Node& root);

struct DecisionOption {
  std::string name;
  kit::Text text;
  Sprite icon;
};

struct DecisionParts {
  Handle<Node> node;
  kit::ButtonParts no;   ///< Red, on the left.
  kit::ButtonParts yes;  ///< Green, on the right.
};

/// The two buttons by which the player passes judgement. Stopping someone is always on the same side.
DecisionParts AddDecisionButtons(Node& hud, const DecisionOption& no, const DecisionOption& yes);

}  // namespace kestrow
