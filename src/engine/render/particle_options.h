#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace kestrow {

/// Each particle draws its own value from between the two. One number stands for both.
struct Between {
  constexpr Between(float value = 0) : low(value), high(value) {}
  constexpr Between(float low, float high) : low(low), high(high) {}

  float low, high;
};

enum class ParticleShape { Disc, Soft, Square, Ring, Star, Sparkle };

/// A white picture of the shape. They all share one texture, and so one draw call.
const Sprite& ParticleSprite(ParticleShape shape);

/// An effect, or one layer of it. Lengths are in the node's units (so virtual-screen units inside UI), times
/// in seconds and angles in degrees.
///
///     {.burst = 40, .speed = {4, 7}, .spread = 35, .gravity = 9, .colors = {kRed, kGold}, .flutter = 500}
struct ParticleOptions {
  // When.
  int burst = 0;   ///< At once, each time it is played or loops.
  float rate = 0;  ///< Each second while it lasts.
  float duration = 1;
  bool loop = false;
  bool prewarm = false;  ///< Starts as if it had long been running.
  bool playOnEnable = true;
  bool unscaledTime = false;

  // Where to.
  Between lifetime = 1;
  Between speed = 1;
  Vec3 direction = kUp;
  float spread = 180;   ///< The most that it strays from the direction; 180 is every way.
  bool planar = false;  ///< Flies only across the direction: a ring of dust.
  Vec3 area;            ///< The size of the box that particles start in.
  float gravity = 0;    ///< Downward acceleration; negative rises.
  float drag = 0;       ///< Speed falls by this many times e each second.
  bool local = false;   ///< Live particles move with the node. Inside UI they always do.

  // How it looks.
  Between size = 0.2f;
  float endSize = 1;                  ///< Multiplies the size by the end of its life.
  float grow = 0;                     ///< The first share of its life, in which it swells from nothing.
  float fade = 0.3f;                  ///< The last share, in which a sprite fades and a mesh shrinks away.
  std::vector<Color> colors{kWhite};  ///< Each particle takes one.
  Color endColor;                     ///< Multiplies the colour by the end of its life.
  Between angle;                      ///< At birth.
  Between spin;                       ///< Each second.
  float flutter = 0;                  ///< Each second: it tumbles like a scrap of paper.
  float aspect = 1;                   ///< Width over height.
  float stretch = 0;                  ///< Points along its flight, longer by this many seconds of it: sparks.
  bool liesFlat = false;              ///< In the world, faces up instead of towards the camera.
  ParticleShape shape = ParticleShape::Disc;
  Sprite sprite;  ///< Replaces the shape.
  SharedMesh
      mesh;  ///< In the world, replaces both: a lit model about one unit across, such as a puff or a coin.
  Blend blend = Blend::Alpha;

  const Sprite& Picture() const { return sprite ? sprite : ParticleSprite(shape); }
};

}  // namespace kestrow
