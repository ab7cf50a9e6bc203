/*
 * Each state adds itself to the holder as its component is created, and the holder then starts and
 * ends them so that one at most is running. Patrol walks between two points until it is told of an
 * enemy; combat chains run, turn and aim through tween callbacks, then keeps itself going with a
 * timer for each shot or reload. Death is the state that nothing but a restart leaves. The profile
 * given at the restart feeds them all, so it has to come before any change of state.
 */
#include "minigames/action/rescue/bot_states.h"

#include "engine/math/random.h"
#include "engine/tween/tweens.h"
#include "minigames/action/rescue/equipment.h"
#include "minigames/action/rescue/weapons.h"

namespace kestrow::Rescue {
namespace {

// Replaces the height alone: (3, 1.7, 8) at height 0 becomes (3, 0, 8).
Vec3 Flat(Vec3 point, float y) { return {point.x, y, point.z}; }

}  // namespace

// ---- The holder

void RescueBotBehaviour::OnCreate() {
  if (!parentTransform) parentTransform = GetNode();
}

Animator& RescueBotBehaviour::GetAnimator() const {
  return GetNode().Require<RescueEnemyBot>().GetAnimator();
}

void RescueBotBehaviour::OnRestartSystem(const BotProfileScriptable& profile) {
  // Has to come before currentState is overwritten, or the wrong state would be told to end.
  EndCurrentState();
  // Held by pointer, not copied: the profile must outlive its use by this bot.
  botProfile = &profile;
  currentState = profile.startState;
  // The root is placed before the state starts, because the states' tweens and the length of the
  // run are reckoned from where it stands.
  parentTransform->SetPosition(profile.startingPosition);
  parentTransform->SetLocalEuler(profile.startingRotation);
  if (IState* state = botStates[currentState]) state->StartState();
  isRunning = true;
}

void RescueBotBehaviour::ChangeState(BotState state) {
  // Ignored before the first restart, once dead, and for the state already in force.
  // OnRestartSystem sets currentState itself for this reason, as a dead bot could not get out
  // through here.
  if (!botProfile || currentState == BotState::Death || currentState == state) return;
  if (IState* current = botStates[currentState]; current && isRunning) current->EndState();
  currentState = state;
  if (IState* next = botStates[state]) next->StartState();
  isRunning = true;
}

// Calling it twice is harmless: isRunning is down after the first, so no state is ended again.
// Death is set without starting its state.
void RescueBotBehaviour::EndCurrentState() {
  if (IState* current = botStates[currentState]; current && isRunning) current->EndState();
  isRunning = false;
  currentState = BotState::Death;
}

// ---- Patrol

void BotPatrol::OnCreate() {
  botBehaviour = GetNode().Require<RescueBotBehaviour>();
  botBehaviour->AddState(*this);
}

void BotPatrol::StartState() {
  const BotProfileScriptable& profile = botBehaviour->Profile();
  Animator& animator = botBehaviour->GetAnimator();
  // A waiting bot gets no tween and stays where the restart placed it.
  if (profile.isIdleWaiting) {
    animator.Play("Idle");
    animator.SetBool("isWalking", false);
    return;
  }
  patrolPoint1 = profile.patrolPoint1;
  patrolPoint2 = profile.patrolPoint2;
  animator.SetBool("isWalking", true);
  WalkTo(1);
}

// Each leg's end starts the other, so the walk goes on until EndState kills the tween. A leg takes
// the same time whatever its length: 8 units in 4 seconds is 2 units a second, 4 units is 1.
void BotPatrol::WalkTo(int leg) {
  moveTween.Kill();
  Node& root = *botBehaviour->parentTransform;
  const Vec3 to = leg == 1 ? patrolPoint1 : patrolPoint2;
  turnTween.Kill();
  turnTween = tween::Face(root, to, 0.4f);
  moveTween = tween::Move(root, to, patrolWalkingDuration).SetEase(Ease::Linear).OnComplete([this, leg] {
    WalkTo(leg == 1 ? 2 : 1);
  });
}

void BotPatrol::EndState() {
  moveTween.Kill();
  turnTween.Kill();
  botBehaviour->GetAnimator().SetBool("isWalking", false);
}

void BotPatrol::EnemyDetected() {
  // A bot whose node is inactive must not be roused into a fight.
  if (GetNode().IsActive()) botBehaviour->ChangeState(BotState::Combat);
}

// ---- Combat

void BotCombat::OnCreate() {
  botBehaviour = GetNode().Require<RescueBotBehaviour>();
  botBehaviour->AddState(*this);
}

RescueWeaponHolder* BotCombat::Weapon() const {
  return settings.equipmentController ? settings.equipmentController->ActiveWeapon() : nullptr;
}

void BotCombat::SetAimWeights(float weight) {
  for (const Handle<Rig>& rig : settings.rigs) {
    if (rig) rig->weight = weight;
  }
  if (settings.handAim) settings.handAim->weight = weight;
}

void BotCombat::StartState() {
  isDeath = false;
  SetAimWeights(0);
  toPosition = botBehaviour->Profile().toRunPosition;
  Animator& animator = botBehaviour->GetAnimator();
  Node& root = *botBehaviour->parentTransform;
  animator.SetBool("isRunning", true);
  animator.SetBool("isWalking", false);
  // 12 units at a speed of 4 take 3 seconds. The floor of 0.01 keeps a speed of 0 from dividing by
  // zero.
  const float seconds = Distance(root.Position(), toPosition) / std::max(settings.runningSpeed, 0.01f);
  runTween.Kill();
  turnTween.Kill();
  // A bot practically on its spot, within 0.2 units at speed 4, has no useful direction to turn
  // to.
  if (seconds > 0.05f) turnTween = tween::Face(root, toPosition, 0.1f);
  runTween = tween::Move(root, toPosition, seconds).SetEase(Ease::Linear).OnComplete([this] { Arrived(); });
}

void BotCombat::Arrived() {
  Animator& animator = botBehaviour->GetAnimator();
  animator.SetBool("isRunning", false);
  Node& root = *botBehaviour->parentTransform;
  // Without a player the point lies one step ahead of the bot, so the turn keeps its heading and
  // still leads on to the fight.
  const Vec3 player =
      settings.playerTransform ? settings.playerTransform->Position() : root.Position() + root.Forward();
  turnTween.Kill();
  turnTween = tween::Face(root, Flat(player, 0), 0.4f).OnComplete([this] {
    botBehaviour->GetAnimator().SetBool("Aim", true);
    StartFight();
  });
}

void BotCombat::StartFight() {
  // "Weapon" counts from 1 and the rigs from 0: type 2 gives weight to rig 1 and takes it from the
  // others.
  const int weaponIndex = botBehaviour->GetAnimator().GetInt("Weapon") - 1;
  for (int i = 0; i < std::ssize(settings.rigs); ++i) {
    if (settings.rigs[i]) settings.rigs[i]->weight = i == weaponIndex ? 1 : 0;
  }
  if (settings.handAim) {
    settings.handAim->weight = 1;
    settings.handAim->limit = 180;
    // The hand aims the gun in it: its muzzle's way as the clip poses the arm is what turns to the player.
    // Taken once, as the fight starts, it was the way of an arm still turning from the run, and swung the gun
    // down to the hip.
    const RescueWeaponHolder* weapon = Weapon();
    settings.handAim->aimBy = weapon ? weapon->settings.bulletPivot : Handle<Node>();
  }
  for (const Handle<AimConstraint>& aim : settings.bodyAims) {
    aim->weight = 1;
    aim->limit = 45;
  }
  WeaponFire();
}

// One turn of the firing loop; it ends by itself when the bot is dead or has no gun. With
// succesfulFireChange at 0.3, a draw of 0.2 hits and one of 0.7 misses.
void BotCombat::WeaponFire() {
  RescueWeaponHolder* weapon = Weapon();
  if (isDeath || !weapon) return;
  // Leaves before the next shot is booked, so the reload's timer alone carries the loop on.
  if (weapon->GetAmmo() <= 0) return WeaponReload();
  const RescueBotData& botData = botBehaviour->BotData();
  // Booked before the shot, so that if the shot or its damage ends this state, EndState finds the
  // timer and stops it.
  reFireCor = After(botData.fireRate, [this] { WeaponFire(); });
  weapon->FireWeapon();
  weapon->PlaySound(true);
  botBehaviour->GetAnimator().SetTrigger("Shooting");
  // No bullet flies at the player: the draw alone decides the hit.
  if (Random().Value() > botData.succesfulFireChange || isDeath) return;
  if (settings.indicator) settings.indicator->SetActive(true);
  OnDamagePlayer.Fire(botData.attackDamage);
}

// Relies on WeaponFire having checked that there is a gun. The magazine is full at once, but the
// bot fires again only after reloadDuration.
void BotCombat::WeaponReload() {
  Animator& animator = botBehaviour->GetAnimator();
  animator.SetTrigger("Reload");
  animator.SetBool("Crouch", true);
  Weapon()->FillMagazine();
  reloadCor = After(botBehaviour->BotData().reloadDuration, [this] {
    botBehaviour->GetAnimator().SetBool("Crouch", false);
    WeaponFire();
  });
}

void BotCombat::EndState() {
  // Besides the timers, this flag stops a shot already under way from doing damage if the state
  // ends in the middle of it.
  isDeath = true;
  SetAimWeights(0);
  reFireCor.Stop();
  reloadCor.Stop();
  runTween.Kill();
  turnTween.Kill();
  Animator& animator = botBehaviour->GetAnimator();
  animator.SetBool("isRunning", false);
  animator.SetBool("Aim", false);
  animator.SetBool("Crouch", false);
}

// ---- Death

void BotDeath::OnCreate() { GetNode().Require<RescueBotBehaviour>().AddState(*this); }

}  // namespace kestrow::Rescue
