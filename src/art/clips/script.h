#pragma once

#include <optional>

#include "art/clips/gait.h"
#include "engine/animation/clip.h"
#include "engine/math/rotation.h"

namespace kestrow::clips {

/// The event by which a clip changes the face; its number is an Expression.
inline constexpr std::string_view kFaceEvent = "ShowFace";

struct Key {
  float time = 0;
  BodyPose pose;
  Ease ease = Ease::InOutSine;  ///< Of the way to this key.
  bool skid = false;            ///< On the way, feet are dragged instead of stepping.
};

/// A sine wave on top of the keys: breath, a tremble, a waving hand.
struct Sway {
  Dials by;
  float period = 1;
  float phase = 0;  ///< In periods.
  std::optional<Vec2> during;
};

/// The other half of a clip for two.
struct Partner {
  std::string clip;
  Vec3 at;  ///< Where that figure's node stands, in this one's space.
  float turn = 0;
};

/// A clip as it was written, before it is baked into tracks.
struct Script {
  float length = 0;
  bool loop = false;
  std::vector<Key> keys;  ///< At least one, in order. A loop ends on a copy of its first.
  std::vector<Sway> sways;
  std::optional<Gait> gait;
  std::vector<ClipEvent> events;
  std::string then;  ///< The clip that follows, if any.
  std::string mood;  ///< The expression that suits it, if any.
  std::optional<Partner> partner;
};

/// Every clip starts from the pose "Stand". `leastLength` keeps two who play together equally long.
Script ReadScript(const Record& record, const PoseReader& poses, float leastLength = 0);

/// The same clip, played at another spot and facing another way.
Script Displaced(Script script, Vec3 spot, float turn);

}  // namespace kestrow::clips
