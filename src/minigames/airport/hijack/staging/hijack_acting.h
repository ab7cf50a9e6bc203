#pragma once

#include "engine/render/particle_effect.h"
#include "engine/scene/component.h"

namespace kestrow::Hijack {

class HijackCameraConfiguration;
class ScenarioRunner;

/// What the call shows besides its rules: the hint that tells a first-timer what the answers are for, and the
/// plane's dive when the call has failed. The rules would run without it.
class HijackActing final : public Component {
 public:
  Handle<ScenarioRunner> runner;
  Handle<Node> answerHint;
  /// The player's first hijack, when the hint stays at every question; otherwise it comes at the first alone.
  bool firstCall = false;
  Handle<HijackCameraConfiguration> cameras;
  Handle<Node> callScreen;
  Handle<Node> planeBody;  ///< Of the plane that crosses the sky, which dives.
  Handle<ParticleEffect> smoke;
  Handle<ParticleEffect> fire;  ///< On the wing, as the plane goes down.
  Handle<Node> town;            ///< Put where the dive's shot looks down as the plane goes down.

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnUpdate() override;
  void Crash();

  int answers_ = 0;
};

}  // namespace kestrow::Hijack
