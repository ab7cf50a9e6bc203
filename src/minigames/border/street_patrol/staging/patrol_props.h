#pragma once

#include "art/model/model_cache.h"

namespace kestrow {
class Animator;
}

namespace kestrow::CopPatrol {

/// Round two wrists that are held out side by side.
void Handcuffs(Model& m);
/// A barrow, as pushed by someone who stands at the origin.
void Cart(Model& m);

/// Marks somebody as worth a look, and swells once the finder can reach them.
Node& AddQuestionMark(Node& parent, Vec3 at);
Node& AddTutorialArrow(Node& parent);
/// Two gloves before the camera, which pat while the animator's "SetSearch" is true.
Animator& AddSearchHands(Node& camera);

}  // namespace kestrow::CopPatrol
