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

/// The bomb defuse's flow: the camera closes in on the person wearing the bomb, the ropes are untangled
/// against the clock, the cover turns, the code is typed, and the bomb is defused or goes off.
class RopeGameManager final : public Component, public IResetable {
 public:
  // The camera's local positions, far and near, and the board's offset from the chest while it follows it.
  Vec3 camStartPos, camEndPos, gameAreaFollowValue;
  Handle<BombDefuseManager> defuseManager;
  Handle<RopeLevelManager> levelManager;
  Handle<BombUIManager> uiManager;
  Handle<Node> cam, bomb, gameArea, bombOrjParent, bomEffect, tutorial;
  std::vector<Handle<Node>> confetti;
  std::vector<Handle<Node>>
      chars;  ///< One person per variant; each carries its Animator and RagdollController.
  std::vector<bool> isMaleOrdered;
  std::vector<Handle<Node>> chestBombTarget;
  std::vector<Handle<Animator>> heads;
  std::vector<Handle<ObjectLayoutManager>> arrange;
  /// The board's place under `bombOrjParent` while it is played, and under the chest once it is defused.
  Pose gameAreaPlayPose{{0, -6, -1}, {-23, 180, 0}};
  Pose gameAreaWinPose{{0, -0.14f, 0}, {165, 0, 0}};
  float explosionForce = 10000;

  Event<bool> finished;  ///< With true for a win, as the result is shown.
  Event<RopeGameState> stateChanged;

  RopeGameState gameState = RopeGameState::Wait;
  float timer = 0;
  float beepTimer = 0;
  bool startTimer = false;

  void SetupGame(int defuseTime);
  void GetDefuseState();
  void GameFinished();
  void GameFailed();
  void Reseting() override { SetState(RopeGameState::Wait); }
  bool IsThatState(RopeGameState state) const { return gameState == state; }
  void SetState(RopeGameState state) {
    gameState = state;
    stateChanged.Fire(state);
  }
  int GetCurrentCharIndex() const;
  void LocalteBomb(Node& newParent);

 private:
  void OnPhysicsStep() override;
  void CountDown();
  void FollowChest();
  void OnCloseUp();
  void Explode();
  void Celebrate();
  bool HasResult() const { return IsThatState(RopeGameState::Fail) || IsThatState(RopeGameState::Success); }
  Node& Person() const { return *chars.at(GetCurrentCharIndex()); }
  Animator& PersonAnimator() const;
  void MoveCamera(Vec3 to, float delay, void (RopeGameManager::*arrived)());
};

}  // namespace kestrow::BombDefuseLevel
