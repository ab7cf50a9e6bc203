/*
 * Carries a fan through one play: dressed and shown by `ApplyJersey`, sent running by `OnTapped`,
 * hidden and put back by `ResetForReuse`. The run is a tween sequence with up to two legs,
 * sideways to the aisle and then down it to the exit. Fans are pooled, so whatever a run changes
 * must be undone before the next play.
 */
#include "minigames/action/tribune/tribune_fan.h"

#include "core/util/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"

namespace kestrow::tribune {

void TribuneFan::OnCreate() {
  // The pose from the template, to which `ResetForReuse` returns after a run has turned the fan.
  idleLocalRotation_ = GetNode().LocalRotation();
  idleLocalScale_ = GetNode().LocalScale();
}

void TribuneFan::ApplyJersey(const TribuneJerseyCombo* combo, bool isIntruder, float aisleExitLocalX,
                             CaughtCallback onCaught) {
  isIntruder_ = isIntruder;
  isCaught_ = false;
  aisleExitLocalX_ = aisleExitLocalX;
  onCaughtCallback_ = std::move(onCaught);
  GetNode().SetActive(true);
  // Without a combo the fan keeps its clothes and animation speed, but is already shown and has
  // its role and callback.
  if (!combo) return;
  dressed.Fire(isIntruder ? combo->intruderJersey : combo->normalJersey);
  if (settings.animator)
    settings.animator->speed = Random().Range(settings.idleSpeedMin, settings.idleSpeedMax);
}

void TribuneFan::OnTapped() {
  if (!IsWanted()) return;
  isCaught_ = true;
  Helper::Vibrate(settings.catchVibration);
  SoundManager::Play(settings.catchSound);
  PlayRunAway();
  // Comes last, as the final catch ends the level from within this call; by then the run is under
  // way.
  if (onCaughtCallback_) onCaughtCallback_(*this);
}

void TribuneFan::PlayRunAway() {
  if (settings.animator) {
    settings.animator->speed = 1;
    settings.animator->SetTrigger(settings.runTrigger);
  }
  Node& node = GetNode();
  // The floor on the speed keeps the durations finite. At a speed of 5, an aisle 3 units away
  // takes 0.6 seconds.
  const float speed = std::max(settings.runSpeed, 0.01f), across = aisleExitLocalX_ - node.LocalPosition().x;
  const Vec3 aisle = node.LocalPosition() + kRight * across;
  // The first leg moves in local space, but the exit is given as a world z, so the second starts
  // from the world position where the first will end.
  const Vec3 inWorld = node.Parent() ? node.Parent()->ToWorld(aisle) : aisle;

  const Sequence run(node);
  // A fan who already stands in the aisle has no sideways direction to face, and a zero vector
  // can't be normalized.
  if (std::abs(across) > 0.0001f) {
    AppendLeg(run, tween::MoveLocal(node, aisle, std::abs(across) / speed), kRight * across);
  }
  if (inWorld.z > settings.exitWorldZ) {
    AppendLeg(run,
              tween::Move(node, {inWorld.x, inWorld.y, settings.exitWorldZ},
                          (inWorld.z - settings.exitWorldZ) / speed),
              -kForward);
  }
  run.OnComplete([&node] { node.SetActive(false); });
}

void TribuneFan::AppendLeg(const Sequence& run, Tween move, Vec3 direction) {
  const Tween turn =
      tween::RotateLocalTo(GetNode(), LookRotation(Normalized(direction), kUp), settings.facingTurnDuration);
  // The turn is joined to the move, so the fan turns while already running.
  run.Append(move.SetEase(settings.runEase)).Join(turn);
}

void TribuneFan::ResetForReuse() {
  isIntruder_ = isCaught_ = false;
  onCaughtCallback_ = {};
  // A run still under way would go on moving the fan, and its completion would hide them in the
  // next play.
  tween::Kill(GetNode());
  GetNode().SetLocalRotation(idleLocalRotation_).SetLocalScale(idleLocalScale_).SetActive(false);
}

}  // namespace kestrow::tribune
