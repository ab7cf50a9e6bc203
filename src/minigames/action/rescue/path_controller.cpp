/*
 * Carries the player along the level's path, one wave of bots at a time. OnLevelStart deals the
 * bot profiles out to their points and sets currentPoint to 1; StartMove waits, then Move carries
 * the officer or the rig there and fires the arrival events. OnPointEnded must follow each
 * arrival: it places the wave and advances currentPoint, so that BotDeath finds the standing point
 * at currentPoint - 1. The last death of a wave starts the next move, and a move past the last
 * point completes the level.
 */
#include "minigames/action/rescue/path_controller.h"

#include "engine/tween/tweens.h"
#include "minigames/action/rescue/pools.h"
#include "minigames/action/rescue/rescue_level_manager.h"

namespace kestrow::Rescue {
namespace {

/// From `from` towards `to`, one unit long; none when they nearly meet.
Vec3 UnitTowards(Vec3 from, Vec3 to) {
  const Vec3 d = to - from;
  return Length(d) < 0.00001f ? Vec3{} : Normalized(d);
}

}  // namespace

void AddPathPoints(Node& path, const std::vector<PathPointRecord>& points) {
  for (int i = 0; i < std::ssize(points); ++i) {
    const PathPointRecord& point = points[i];
    PathPointData& data = path.Add<PathPointHolder>().data;
    data.hasCover = point.hasCover;
    data.pointID = i;
    data.movementDuration = point.movementDuration;
    data.WaitDuration = point.WaitDuration;
    data.pointPosition = point.pointPosition;
    data.lookRotation = point.lookRotation;
  }
}

void PathController::OnLevelStart(const LevelData& lvData) {
  StopMoving();  // A restart in the middle of a move must not let the old move land.
  currentPathParent = settings.allPathParents.at(lvData.levelID);
  ResetController();
  // A pathID is an index into the points that SetLevelPath has just gathered, and one out of range
  // throws. The points keep the profiles' addresses, so lvData must outlive the level.
  for (const BotProfileScriptable& bot : lvData.botProfiles) {
    PathPointData& point = Point(bot.pathID);
    if (bot.willComeLater) {
      point.waitingBots.push_back(&bot);
    } else {
      point.startingBots.push_back(&bot);
    }
    // The total is fixed before any reinforcement leaves the queue: 2 starting and 1 waiting make
    // 3 deaths to wait for.
    point.TotalBotCount = static_cast<int>(point.startingBots.size() + point.waitingBots.size());
  }
  targetTransform = settings.playerSkinedTransform;
  const PathPointData& start = Point(0);
  const PathPointData& first = Point(1);
  settings.playerSkinedTransform->SetPosition(start.pointPosition);
  settings.playerSkinedTransform->SetEuler(start.lookRotation);
  // The rig stands on the far side of point 1, at the constant height of the eyes: the entry walk's end.
  const Vec3 d = UnitTowards(start.pointPosition, first.pointPosition);
  // With point 0 at z = 0 and point 1 at z = 10, d is +1 along z: the rig stands at z = 11, while
  // the entry walk stops at z = 9.
  settings.playerWeaponTransform->SetPosition(first.pointPosition + d + Vec3(0, kRigHeight, 0));
  settings.playerWeaponTransform->SetEuler(first.lookRotation);
  // Point 1's bots are in place before the walk begins, so OnPointEnded leaves them out.
  SpawnStartingBots(first.startingBots);
  currentPoint = 1;
}

void PathController::ResetController() {
  currentPoint = 0;
  pointDeadBotCount = 0;
  SetLevelPath();
  settings.playerSkinedTransform->SetActive(true);
  settings.playerWeaponTransform->SetActive(false);
}

void PathController::SetLevelPath() {
  currentPathPoints.clear();
  // The holders outlast a restart, so their old waves are emptied before new ones are dealt. A
  // holder on another node is skipped, since it would shift the indices.
  for (PathPointHolder* holder : currentPathParent->FindAll<PathPointHolder>(Among::All)) {
    if (&holder->GetNode() != currentPathParent.Get()) continue;
    holder->data.startingBots.clear();
    holder->data.waitingBots.clear();
    holder->data.TotalBotCount = 0;
    currentPathPoints.emplace_back(*holder);
  }
}

void PathController::StopMoving() {
  waitCor.Stop();
  moveTween.Kill();
  turnTween.Kill();
}

void PathController::MoveToNextPointOnStart() { StartMove(true); }
void PathController::MoveToNextPoint() { StartMove(false); }

void PathController::StartMove(bool isEntry) {
  if (currentPoint >= PointCount()) {
    if (settings.levelManager) settings.levelManager->LevelCompleted(true);
    return;
  }
  OnPointMoveStart.Fire();
  const PathPointData& point = Point(currentPoint);
  Vec3 destination = point.pointPosition;
  if (isEntry) destination += UnitTowards(point.pointPosition, Point(currentPoint - 1).pointPosition);
  if (currentPoint > 1) destination += settings.weaponPositioningVector;
  waitCor.Stop();
  waitCor = After(point.WaitDuration, [this, destination] { Move(destination); });
}

void PathController::Move(Vec3 destination) {
  Node& target = *targetTransform;
  const int moving = currentPoint;
  moveTween.Kill();
  moveTween = tween::Move(target, destination, Point(moving).movementDuration)
                  .OnStart([this, destination] {
                    turnTween.Kill();
                    turnTween = tween::Face(*targetTransform, destination, 0.2f);
                    Point(currentPoint).OnStartEvent.Fire();
                  })
                  .OnComplete([this] {
                    OnPointMoveCompleted.Fire();
                    Point(currentPoint).OnCompletedEvent.Fire();
                  });
}

void PathController::OnPointEnded() {
  if (currentPoint >= PointCount()) return;
  PathPointData& point = Point(currentPoint);
  if (currentPoint > 1) SpawnStartingBots(point.startingBots);
  turnTween.Kill();
  turnTween = tween::Rotate(*targetTransform, point.lookRotation, 0.2f);
  pointDeadBotCount = 0;
  ++currentPoint;
}

void PathController::BotDeath() {
  ++pointDeadBotCount;
  const int standing = currentPoint - 1;
  // A bot that dies during the entry walk finds standing at 0 and moves nothing on; OnPointEnded
  // then clears the count.
  if (standing < 1 || standing >= PointCount()) return;
  PathPointData& point = Point(standing);
  // Each death calls in one reinforcement, and the total is checked only once the queue is empty:
  // with 2 starting and 1 waiting, the third death moves the player on.
  if (!point.waitingBots.empty()) {
    const BotProfileScriptable* next = point.waitingBots.front();
    point.waitingBots.pop_front();
    SpawnBot(*next);
    return;
  }
  if (pointDeadBotCount >= point.TotalBotCount) MoveToNextPoint();
}

void PathController::ChangePlayerTargetTransform(bool isWeaponTarget) {
  settings.playerWeaponTransform->SetActive(isWeaponTarget);
  settings.playerSkinedTransform->SetActive(!isWeaponTarget);
  // The next Move takes the new target; a tween already running keeps the node that it began with.
  targetTransform = isWeaponTarget ? settings.playerWeaponTransform : settings.playerSkinedTransform;
}

void PathController::SpawnBot(const BotProfileScriptable& botprofile) {
  if (settings.botPool) settings.botPool->GetBotFromPool(botprofile);
}

void PathController::SpawnStartingBots(const std::vector<const BotProfileScriptable*>& bots) {
  for (const BotProfileScriptable* bot : bots) SpawnBot(*bot);
}

bool PathController::HasPointCover() const {
  const int standing = currentPoint - 1;
  return standing >= 0 && standing < PointCount() && Point(standing).hasCover;
}

// This is point 1's duration only between OnLevelStart and the first arrival, and it leaves out
// the wait before the move.
float PathController::FirstPointDuration() const {
  return currentPoint < PointCount() ? Point(currentPoint).movementDuration : 0;
}

}  // namespace kestrow::Rescue
