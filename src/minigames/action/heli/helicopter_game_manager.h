#pragma once

#include <vector>

#include "core/util/scene/resetable.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "minigames/action/heli/heli_table.h"
#include "minigames/common/chase_run.h"
#include "minigames/common/level/level_skeleton.h"
#include "shell/flow/level.h"

/// The helicopter chase: a police helicopter flies its route by itself behind a fleeing car, the finger
/// slides it across so that the catch cone holds the car, and the gun wears the car down; a slow-motion
/// rocket ends it. The road runs along +z.
namespace kestrow::HelicopterLevel {

class HelicopterAnimation;

/// Every mover stands still unless it is None.
enum class HelicopterState { None, Win, Fail };

namespace tags {
inline constexpr char kEnemyCar[] = "EnemyCar";  ///< The fleeing car's colliders.
inline constexpr char kCar[] = "Car";            ///< Traffic.
}  // namespace tags

struct HelicopterSettings {
  Handle<Node> tutorial;                  ///< The drag hint.
  Handle<Label> tutorialText;             ///< On the hint, its words set as the level starts.
  Handle<Label> suspect;                  ///< Over the fleeing car.
  std::vector<Handle<RigidBody>> bodies;  ///< The roadblock's, frozen during the chase and let go on a loss.
  Handle<RigidBody> catchCarRb;           ///< The fleeing car's.
  float expForce = 0;                     ///< Of the rocket's blast.
  Handle<HelicopterAnimation> heliAnim;   ///< Its rotor stopped at a reset.
  Handle<Node> explosion;                 ///< The roadblock's, on a loss; its particles are played.
  Handle<Node> explosionParticle;         ///< The rocket's, on the car.
  std::vector<Handle<Node>> catcherCone;  ///< The catch cone's parts, hidden as the chase ends.
  Handle<Node> fillBar;                   ///< The catch bar.
  std::vector<Handle<Node>>
      copCars;  ///< One for each police car the player may choose; the chosen one shows.
  /// The camera's rig, which glides to `camFollowTarget` as the rocket goes, and back under
  /// `helicopterParent` once the panel is up.
  Handle<Node> camFollow, camFollowTarget, helicopterParent;
  /// The rocket, which waits under `rocketHelicopter`, flies from under `rocketTarget` to `target`.
  Handle<Node> rocket, rocketHelicopter, rocketTarget, target;
  float duration = 0.8f;    ///< Of the rocket's flight, in scaled seconds.
  Handle<Camera> levelCam;  ///< The one that the level hands the shell.
};

/// The root. A result ends the run for every mover; the first stands, and a win is refused once the car has
/// passed the point of no return.
class HelicopterGameManager final : public Component, public ILevel, public IResetable {
 public:
  HelicopterSettings settings;
  void Configure(HelicopterSettings given) { settings = std::move(given); }

  Node& levelObj() override { return GetNode(); }
  void OnLevelInit() override;
  void OnLevelClose() override;
  Camera& GetLevelCamera() const { return *settings.levelCam; }

  void ResetAll();
  void Reseting() override;
  void GameFinished();
  void GameFailed();
  bool IsThatState(HelicopterState state) const { return state_ == state; }
  /// Past `HelicopterFinish2`: the chase can no longer be won.
  void SetGonnaLose() { isGonnaLose_ = true; }
  bool IsGonnaLose() const { return isGonnaLose_; }

 private:
  void OnStart() override;
  void OnPhysicsStep() override;

  /// Whether a result may be given now, taking it if so: the first stands until the next reset, where the
  /// state alone, which the result routine puts back to running behind the panel, would let a second by.
  bool TakeResult(bool won);
  void SlowMotion();
  void FireRocket();
  void RocketArrived();
  Routine ShowPanel(bool isWin);

  LevelSkeleton level_{kHelicopterTable};
  ChaseRun chase_{level_, {.beforePanel = 3, .afterWin = 1}};
  HelicopterState state_ = HelicopterState::None;
  std::vector<IResetable*> resetables_;
  bool isInited_ = false;
  float slowMoTimer_ = 0;
  bool isTweenStarted_ = false;   ///< The rocket has been fired.
  bool isTweenStarted2_ = false;  ///< The camera's glide has begun.
  bool tutorialCorStarted_ = false;
  bool isGonnaLose_ = false;
};

}  // namespace kestrow::HelicopterLevel
