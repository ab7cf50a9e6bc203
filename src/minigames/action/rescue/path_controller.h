#pragma once

#include <deque>

#include "engine/tween/tween.h"
#include "minigames/action/rescue/rescue_records.h"

// The rail: the player does not steer, but is carried from point to point of the level's path, and each
// point's bots are placed as the player arrives and must all be down before the move on. The paths are
// records of the level file (assets/levels/rescue.json), laid out as the scene is built; nothing in the
// scene edits them.
namespace kestrow::Rescue {

class RescueBotPool;
class RescueLevelManager;

/// One point of a path at run time: its record, its wave, and its events.
struct PathPointData {
  bool hasCover = false;
  int pointID = 0;
  float movementDuration = 5;
  float WaitDuration = 0.5f;
  std::vector<const BotProfileScriptable*> startingBots;
  std::deque<const BotProfileScriptable*> waitingBots;  ///< Reinforcements, first in first out.
  int TotalBotCount = 0;
  Vec3 pointPosition, lookRotation;
  Event<> OnStartEvent;
  Event<> OnCompletedEvent;
};

/// The points of a path are holders on the path's own node, in order.
class PathPointHolder final : public Component {
 public:
  PathPointData data;
};

/// Adds a path's points as holders on `path`, in order.
void AddPathPoints(Node& path, const std::vector<PathPointRecord>& points);

/// How far above the path the first-person rig stands: its floor lies this far below it.
inline constexpr float kRigHeight = 2.8f;

class PathController final : public Component {
 public:
  /// What the scene gives the rail once it has laid the paths and made the officer, the rig and the bots'
  /// pool, which it owns; none of it changes as the level runs.
  struct Settings {
    Handle<RescueLevelManager> levelManager;  ///< Told of the path's end; left out, no one is.
    std::vector<Handle<Node>>
        allPathParents;                  ///< Required: each a path's holders; `LevelData.levelID` picks one.
    Handle<RescueBotPool> botPool;       ///< Places the points' bots; left out, none come.
    Handle<Node> playerSkinedTransform;  ///< Required: the officer seen walking in.
    Handle<Node> playerWeaponTransform;  ///< Required: the first-person rig.
    /// Added to every point after the first, in world units; the entry's end stands at `kRigHeight` whatever
    /// this says.
    Vec3 weaponPositioningVector{0, kRigHeight, 0};
  };

  /// Once, before the first frame.
  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;

  Event<> OnPointMoveStart;
  Event<> OnPointMoveCompleted;

  void OnLevelStart(const LevelData& lvData);
  void ResetController();
  void SetLevelPath();
  /// The entry walk, which stops a unit short of point 1.
  void MoveToNextPointOnStart();
  void MoveToNextPoint();
  void OnPointEnded();
  /// One death of a bot of the point where the player stands.
  void BotDeath();
  void ChangePlayerTargetTransform(bool isWeaponTarget);
  void SpawnBot(const BotProfileScriptable& botprofile);
  void SpawnStartingBots(const std::vector<const BotProfileScriptable*>& bots);

  bool HasPointCover() const;
  float FirstPointDuration() const;
  /// The point being approached; once arrived, already the next one.
  int CurrentPoint() const { return currentPoint; }
  int PointCount() const { return static_cast<int>(currentPathPoints.size()); }
  PathPointData& Point(int index) const { return currentPathPoints.at(index)->data; }
  bool IsMoving() const { return moveTween.IsActive() || waitCor.IsRunning(); }

 private:
  void StartMove(bool isEntry);
  void Move(Vec3 destination);
  void StopMoving();

  Handle<Node> currentPathParent;
  std::vector<Handle<PathPointHolder>> currentPathPoints;
  Handle<Node> targetTransform;
  int currentPoint = 0;
  int pointDeadBotCount = 0;
  Tween moveTween, turnTween;
  RoutineHandle waitCor;
};

}  // namespace kestrow::Rescue
