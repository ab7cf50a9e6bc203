#pragma once

#include <vector>

#include "core/util/scene/resetable.h"
#include "engine/base/event.h"
#include "engine/math/rotation.h"
#include "engine/scene/node.h"

namespace kestrow {
class Animator;
}

namespace kestrow::BombDefuseLevel {

class BombDefuseManager;
class BombUIManager;
class ObjectLayoutManager;
class RopeLevelManager;

enum class RopeGameState { Wait, Play, Fail, Success, Defuse };

/// What the scene gives the bomb defuse's flow. The scene builds and owns every node and component named
/// here; the flow moves the camera, the bomb and the board, and shows and hides the effects.
struct RopeGameSettings {
  Handle<BombDefuseManager> defuseManager;
  Handle<RopeLevelManager> levelManager;
  Handle<BombUIManager> uiManager;
  // The camera's local positions, far and near, and the board's offset from the chest while it follows it.
  Handle<Node> cam;
  Vec3 camStartPos, camEndPos, gameAreaFollowValue;
  Handle<Node> bomb, gameArea;
  Handle<Node> bombOrjParent;  ///< The bomb's home while it is played.
  Handle<Node> bomEffect, tutorial;
  std::vector<Handle<Node>> confetti;
  // The wearers, one a variant, by the same index.
  std::vector<Handle<Node>> chars;  ///< Each carries its Animator and RagdollController.
  std::vector<bool> isMaleOrdered;
  std::vector<Handle<Node>> chestBombTarget;
  std::vector<Handle<Animator>> heads;
  std::vector<Handle<ObjectLayoutManager>> arrange;  ///< The board's top and bottom rows.
  /// The board's place under `bombOrjParent` while it is played, and under the chest once it is defused.
  Pose gameAreaPlayPose{{0, -6, -1}, {-23, 180, 0}};
  Pose gameAreaWinPose{{0, -0.14f, 0}, {165, 0, 0}};
  float explosionForce = 10000;  ///< Of the blast on the wearer's ragdoll.
};

/// The bomb defuse's flow: the camera closes in on the person wearing the bomb, the ropes are untangled
/// against the clock, the cover turns, the code is typed, and the bomb is defused or goes off. The board's
/// parts call it, so the scene makes it first and gives it its settings once, after the parts that they
/// name:
///
///     game.Configure({.defuseManager = keypad, .levelManager = level, ..., .explosionForce = kBlastForce});
class RopeGameManager final : public Component, public IResetable {
 public:
  void Configure(RopeGameSettings given) { settings = std::move(given); }
  RopeGameSettings settings;

  Event<bool> finished;  ///< With true for a win, as the result is shown.
  Event<RopeGameState> stateChanged;
  /// Defused, as the board is hung on the vest: the right code has been on show in the close-up till then.
  Event<> defusedBoardHung;

  /// Of the right code, green on the keypad in the close-up, before the board is hung on the vest.
  static constexpr float kRightCodeSeconds = 0.8f;

  void SetupGame(int defuseTime);
  void GetDefuseState();
  void GameFinished();
  void GameFailed();
  void Reseting() override { SetState(RopeGameState::Wait); }
  bool IsThatState(RopeGameState state) const { return gameState_ == state; }
  void SetState(RopeGameState state) {
    gameState_ = state;
    stateChanged.Fire(state);
  }
  /// Seconds left on the clock; it runs from the close-up until the result.
  float timer() const { return timer_; }
  bool startTimer() const { return startTimer_; }
  int GetCurrentCharIndex() const;
  void LocalteBomb(Node& newParent);

 private:
  void OnPhysicsStep() override;
  void CountDown();
  void FollowChest();
  void OnCloseUp();
  Routine PlayOnceBuilt();
  void Explode();
  Routine HangDefusedBoard();
  void Celebrate();
  bool HasResult() const { return IsThatState(RopeGameState::Fail) || IsThatState(RopeGameState::Success); }
  Node& Person() const { return *settings.chars.at(GetCurrentCharIndex()); }
  Animator& PersonAnimator() const;
  void MoveCamera(Vec3 to, float delay, void (RopeGameManager::*arrived)());

  RopeGameState gameState_ = RopeGameState::Wait;
  float timer_ = 0;
  float beepTimer_ = 0;  ///< Till the next beep, a second apart.
  bool startTimer_ = false;
};

}  // namespace kestrow::BombDefuseLevel
