#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/cut_scene.h"

namespace kestrow::Hijack {

/// The caller on the plane: the intro's cut scene, in which he takes the cabin, and the man with his phone.
class HijackCallerSet final : public Component {
 public:
  struct Settings {
    Handle<CutScene> director;
    Pose startPosition, talkPosition;
    std::vector<Handle<Animator>> menAnimsPlane;  ///< By level index.
    std::vector<Handle<Node>> mobilePhones;       ///< In each one's hand, by level index.
  };
  explicit HijackCallerSet(Settings settings) : settings(std::move(settings)) {}
  Settings settings;

  /// Only the level's caller, at the start, and the intro playing.
  void AwakeMen();
  /// The intro over: the caller where he talks, phone in hand.
  void StopDirector();

  Animator& Caller() const;
};

}  // namespace kestrow::Hijack
