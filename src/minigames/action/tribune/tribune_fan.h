#pragma once

#include <string>

#include "core/util/device/haptics.h"
#include "core/util/sound/which_sound.h"
#include "engine/math/rotation.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "minigames/action/tribune/tribune_records.h"

namespace kestrow {
class Animator;
}

namespace kestrow::tribune {

/// What the cast gives a spectator as it adds them: the body's animator, which the cast owns and gives the
/// fan's graph, and how an intruder runs. Speeds are world units a second, times seconds.
struct TribuneFanSettings {
  Handle<Animator> animator;
  std::string runTrigger = "Run";
  float runSpeed = 8;
  float exitWorldZ = -20;  ///< Where the run out of the stand ends, up the aisle.
  Ease runEase = Ease::Linear;
  float facingTurnDuration = 0.2f;
  /// The range of the idle clips' speed, drawn for each fan dressed, so that a stand does not sway as one.
  float idleSpeedMin = 0.4f, idleSpeedMax = 0.55f;
  VibrationType catchVibration = VibrationType::Light;
  WhichSound catchSound = WhichSound::FindItem;
};

/// One spectator. An intruder who is tapped runs along the row to the aisle, and then out of the stand.
class TribuneFan final : public Component {
 public:
  using CaughtCallback = std::function<void(TribuneFan&)>;

  explicit TribuneFan(TribuneFanSettings settings) : settings(std::move(settings)) {}
  TribuneFanSettings settings;

  Event<const Jersey&> dressed;

  /// Shows the fan. Without a combo they keep their look.
  void ApplyJersey(const TribuneJerseyCombo* combo, bool isIntruder, float aisleExitLocalX,
                   CaughtCallback onCaught);
  void OnTapped();
  /// Hides the fan, as they were before any run.
  void ResetForReuse();

  bool IsIntruder() const { return isIntruder_; }
  bool IsCaught() const { return isCaught_; }
  bool IsWanted() const { return isIntruder_ && !isCaught_; }

 private:
  void OnCreate() override;
  void PlayRunAway();
  void AppendLeg(const Sequence& run, Tween move, Vec3 direction);

  bool isIntruder_ = false;
  bool isCaught_ = false;
  float aisleExitLocalX_ = 0;
  CaughtCallback onCaughtCallback_;
  Quat idleLocalRotation_;
  Vec3 idleLocalScale_{1};
};

}  // namespace kestrow::tribune
