#pragma once

#include "core/util/motion/e_transform.h"
#include "core/util/scene/resetable.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "minigames/action/moto/moto_table.h"
#include "minigames/common/chase_run.h"
#include "minigames/common/level/level_skeleton.h"
#include "shell/flow/level.h"

/// The motorbike chase: a police bike weaves through traffic after a fleeing one, stays close until the catch
/// bar is full and kicks the suspect off. The road runs along +z.
namespace kestrow::MotoLevel {

class PlayerMotoController;

enum class MotoState { Wait, Play, Win, Fail };

namespace tags {
inline constexpr char kCar[] = "Car";            ///< Traffic.
inline constexpr char kFinish[] = "Finish";      ///< Where the suspect gets away.
inline constexpr char kEnemyCar[] = "EnemyCar";  ///< The fleeing bike.
inline constexpr char kPlayer[] = "Player";      ///< The police bike.
}  // namespace tags

/// Indexes into the pose asset: the two bikes' carriers, and the camera's follow point.
namespace pose {
inline constexpr int kPlayerBike = 0;   ///< 0 the bike, 1 the carrier that slides, 2 the body that leans,
                                        ///< 3 the handlebar.
inline constexpr int kSuspectBike = 4;  ///< 4 the bike, 5 the body that leans, 6 its frame, 7 its handlebar.
inline constexpr int kCameraFollow = 15;
/// The first entry past the camera's: a traffic group may also take those between the suspect's and the
/// camera's, 8 to 14.
inline constexpr int kFirstFree = 16;
}  // namespace pose

struct MotoLevelSettings {
  Handle<Node> tutorial;   ///< The steering hint, shown from the first tap for 3 s after the next touch.
  Handle<Node> waitPlay;   ///< "Tap to play", until the first tap.
  bool isTesting = false;  ///< Starts itself, for a scene opened without the shell.
  float accelerationRate = 0.5f;  ///< Of `Acceleration()`, per second: 2 s from standstill to full speed.
  Handle<ParticleEmitter> speedLines;
  Handle<PlayerMotoController> motoController;
  Handle<Camera> levelCamera;
  TransformDatas datas;  ///< The pose asset; see `pose`. At least 16 entries and each traffic group's.
};

/// The root. A tap starts the chase, and every speed of the level then rises with `Acceleration()` from 0 to
/// 1. The first result, a win or a loss, stands until the next reset.
class MotoLevelManager final : public Component, public ILevel {
 public:
  MotoLevelSettings settings;
  void Configure(MotoLevelSettings given) { settings = std::move(given); }

  Node& levelObj() override { return GetNode(); }
  void OnLevelInit() override;
  void OnLevelClose() override;
  Camera& GetLevelCamera() const { return *settings.levelCamera; }

  void ResetAll();
  void GameFinished();
  void GameFailed();
  bool IsThatState(MotoState state) const { return state_ == state; }
  MotoState State() const { return state_; }
  float Acceleration() const { return acceleration_; }
  /// Of the pose asset; throws for an index that it lacks.
  const ETransform& Pose(int index) const { return settings.datas.transforms.at(index); }

 private:
  void OnCreate() override;
  void OnUpdate() override;

  void Finish(bool won);
  Routine ShowPanel(bool isWin);

  LevelSkeleton level_{kMotoTable};
  /// Unlike the other chases', it leaves the home page as it is.
  ChaseRun chase_{level_, {.beforePanel = 3, .afterWin = 2, .afterLoss = 2, .hidesHome = false}};
  MotoState state_ = MotoState::Wait;
  float acceleration_ = 0;
  bool tutorialCorStarted_ = false;
};

/// No turn at all, which the carriers come back to.
inline Quat Upright() { return FromEuler({}); }

/// Puts a node at a pose of the asset, in its parent's space; a scale of zero, left out, is kept as 1.
void ApplyPose(Node& node, const ETransform& pose);

}  // namespace kestrow::MotoLevel
