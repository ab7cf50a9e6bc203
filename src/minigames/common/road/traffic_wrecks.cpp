/*
 * Makes the node that a hit car is thrown about by, the clips that move it and the graph that
 * holds them. Clips and node meet only through the name "Wreck", so both have to change together.
 */
#include "minigames/common/road/traffic_wrecks.h"

#include "engine/scene/node.h"

namespace kestrow {

// The outer node sits one unit up and is what turns; the inner one goes back down by as much, so
// the model still stands on the ground.
Node& AddWreck(Node& car) {
  return car.AddChild("Wreck", {.position = kUp}).AddChild("Wheels", {.position = -kUp});
}

// The top comes at 45% of the time and 60% of the way: landing at z 10 with a height of 4 over 1
// second, it is at {0, 4, 6} after 0.45.
Clip WreckTumble(const WreckFlight& f) {
  const Vec3 top = f.landing * 0.6f + kUp * f.height;
  return {.tracks = {Track::Move("Wreck", {{0, {}},
                                           {f.seconds * 0.45f, top, Ease::OutQuad},
                                           {f.seconds, f.landing, Ease::InQuad}}),
                     Track::Turn("Wreck", {{0, {}}, {f.seconds, f.spin, Ease::OutSine}})}};
}

Clip WreckSpin(float side) {
  constexpr float kSeconds = 1.2f;
  return {.tracks = {Track::Move("Wreck", {{0, {}},
                                           {0.15f, {side * 0.3f, 0.35f, 1.5f}, Ease::OutQuad},
                                           {0.3f, {side * 0.7f, 0, 3}, Ease::InQuad},
                                           {kSeconds, {side * 1.6f, 0, 7}, Ease::OutCubic}}),
                     Track::Turn("Wreck", {{0, {}},
                                           {0.15f, {-6, side * 40, side * 8}, Ease::OutQuad},
                                           {kSeconds, {0, side * 205, 0}, Ease::OutCubic}})},
          .events = {{0, "Smash"}}};
}

Clip WreckResting() { return {.length = 0.2f, .loop = true}; }

AnimationGraph WreckGraph(std::vector<AnimationState> hits) {
  hits.insert(hits.begin(), {.name = "Default", .clip = WreckResting()});
  return AnimationGraph(std::move(hits));
}

}  // namespace kestrow
