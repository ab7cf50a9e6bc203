#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/label.h"

namespace kestrow {
class Model;
}

namespace kestrow::BreathTest {

/// The analyser: a little police drone with a breath tube on top and a screen on its front.
struct Analyser {
  Node& node;          ///< The whole, shown and hidden at once.
  Node& body;          ///< What flies; its origin is the tip of the tube.
  Animator& animator;  ///< "Idle", "ToRed", "ToGreen", "Red" and "Green".
  Label& verdict;      ///< On its screen.
};

/// The drone, at `rest` in `node`'s space. Its parts are turned so that at `kAnalyserAtTheMouth` it hangs
/// upright below the tip, with its screen towards -z.
Analyser BuildAnalyser(Node& parent, const Pose& where, const Pose& rest);

/// The checkpoint's desk, standing on its origin and facing -z, with its screen.
void BreathBooth(Model& m);
/// A round sign on a pole, a bottle struck through, facing -z.
void NoDrinkSign(Model& m);

/// Where the passenger being tested stands: footprints in a box, flat on the floor.
void BlowSpot(Model& m);

}  // namespace kestrow::BreathTest
