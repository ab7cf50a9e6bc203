/*
 * Firing, ducking and reloading share one set of flags, which player input, clip events, timers
 * and a height tween all change. A shot asked for from cover first stands the arms up and goes off
 * in a later call; an empty magazine turns into a reload, which holds fire until the clip reports
 * its end. The rest casts the aim ray from the gun's muzzle, swaps the player's guns, and stages
 * the chosen officer's turn and walk, for which the start weapon has to be set before the skin is
 * shown.
 */
#include "minigames/action/rescue/arms.h"

#include "core/util/device/haptics.h"
#include "engine/physics/physics.h"
#include "engine/tween/tweens.h"
#include "minigames/action/rescue/path_controller.h"
#include "minigames/action/rescue/player.h"
#include "minigames/action/rescue/weapons.h"
#include "minigames/common/chosen.h"

namespace kestrow::Rescue {

// ---- The arms

void ArmHandler::OnCreate() {
  if (!settings.armAnimator) return;
  // The clips' own events close the cycles: without "Reload" the gun would never fire again.
  settings.armAnimator->On("Fire", *this, &ArmHandler::CheckAmmo);
  settings.armAnimator->On("Reload", *this, &ArmHandler::OnReloadCompleted);
}

float ArmHandler::ReloadSeconds() const { return activeWeapon ? activeWeapon->GetReloadSeconds() : 0; }

void ArmHandler::EquipWeapon(RescueWeaponHolder& weapon) {
  GetNode().SetLocalPosition({-0.04f, -1.418f, -0.096f});
  // The old gun goes first: this call hides whatever activeWeapon holds, so it has to run before
  // the handle takes the new one.
  UnEquipWeapon();
  for (Node* pivot : {settings.rHandPivot.Get(), settings.lHandPivot.Get()}) {
    if (pivot) pivot->SetLocalPose({});
  }
  activeWeapon = weapon;
  weapon.Init();
  if (settings.armAnimator) {
    settings.armAnimator->SetGraph(weapon.settings.runtimeAnimatorController);
    // A 3-second clip with a 1.5-second record gets a reloadSpeed of 2. A record of 0 counts as
    // 0.05, which keeps the division finite.
    if (settings.armAnimator->HasState("Reload"))
      lengthOfReloadAnimation = settings.armAnimator->ClipLength("Reload");
    // The record gives the reload's seconds, which the inventory's cards draw; the clip is played to fit
    // them.
    settings.armAnimator->SetFloat("reloadSpeed",
                                   lengthOfReloadAnimation / std::max(weapon.GetReloadSeconds(), 0.05f));
    if (AnimatorRuns()) settings.armAnimator->Play("Equip");
  }
  SetWeaponPivot();
  TakeCoverAnimation();
  isFirstAmmoFired = false;
  movingInPoint = false;
  isStand = isStandAndCanFire = true;
  isInFireCooldown = isReloading = false;
}

void ArmHandler::UnEquipWeapon() {
  RescueWeaponHolder* weapon = activeWeapon.Get();
  if (!weapon) return;
  weapon->GetNode().SetActive(false);
  if (settings.armAnimator) settings.armAnimator->SetGraph({});
  activeWeapon = {};
}

// Needs a held gun, as it does not check for one. It runs again after a reload, to undo the change
// of hand and pose that WeaponReload may have made.
void ArmHandler::SetWeaponPivot() {
  RescueWeaponHolder& weapon = *activeWeapon;
  Node* pivot = (weapon.IsLeftHand() ? settings.lHandPivot : settings.rHandPivot).Get();
  if (pivot) weapon.GetNode().SetParent(*pivot, Keep::LocalPose);
  weapon.GetNode().SetLocalPose({.position = weapon.settings.weaponData.startPosition,
                                 .euler = weapon.settings.weaponData.startRotation,
                                 .scale = weapon.settings.weaponData.startScale});
}

// Lets the animator's state pace a single-shot gun: in "Fire" or "Reload", for example, it has to
// wait, while in "Idle" or "Cover" it may go on. A rapid-fire gun passes in whatever state and is
// held by its cooldown instead.
bool ArmHandler::ShouldHoldWeaponFire() const {
  if (!activeWeapon) return true;
  if (!settings.armAnimator) return false;
  const std::string_view state = settings.armAnimator->CurrentState();
  if (state == "Idle") return false;
  return state != "Cover" && !activeWeapon->CanRapidFire();
}

void ArmHandler::WeaponFire() {
  if (movingInPoint || ShouldHoldWeaponFire()) return;
  RescueWeaponHolder& weapon = *activeWeapon;
  if (weapon.GetAmmo() <= 0) {
    if (!isReloading) WeaponReload();
    return;
  }
  if (isInFireCooldown || isReloading) return;
  // A duck still waiting from TakeCoverForced would otherwise pull the arms down in the middle of
  // firing.
  coverDelay.Stop();
  UnTakeCoverAnimation();
  // Coming out of cover, this call ends here without a shot. The caller has to ask again once the
  // stand-up tween has set the flag.
  if (!isStandAndCanFire) return;
  isInFireCooldown = true;
  fireCooldown = After(weapon.GetReFireDuration(), [this] { isInFireCooldown = false; });
  OnWeaponFire.Fire(weapon);
  Helper::VibrateSeries(VibrationType::Medium, 0.5f);
  weapon.FireWeapon();
  weapon.PlaySound(false);
  // The exchange sets the flag and yields its old value, so the event goes out on the first shot
  // after each EquipWeapon.
  if (!std::exchange(isFirstAmmoFired, true)) FirstAmmoFired();
  // A single-shot gun leaves the ammo check to the "Fire" event at its clip's end. A rapid-fire
  // gun starts the clip over with each shot, so it checks at once below.
  if (!weapon.CanRapidFire()) {
    if (settings.armAnimator) settings.armAnimator->SetTrigger("Fire");
    return;
  }
  if (AnimatorRuns()) settings.armAnimator->Play("Fire");
  CheckAmmo();
}

void ArmHandler::FirstAmmoFired() { OnFirstAmmoFired.Fire(); }

void ArmHandler::CheckAmmo() {
  RescueWeaponHolder* weapon = activeWeapon.Get();
  if (!weapon) return;
  OnAmmoCountChanged.Fire(weapon->GetAmmo(), weapon->GetAmmoPercentage());
  if (weapon->GetAmmo() <= 0) WeaponReload();
}

// Does nothing without a gun, during a reload or with an unused magazine, so CheckAmmo and
// WeaponFire may both ask for it. It ducks first where there is cover, and the next shot then has
// to stand up again.
void ArmHandler::WeaponReload() {
  RescueWeaponHolder* weapon = activeWeapon.Get();
  if (!weapon || isReloading || !weapon->IsAmmoUsed()) return;
  if (settings.armAnimator && settings.armAnimator->CurrentState() == "Reload") return;
  weapon->StopSound();
  TakeCoverAnimation();
  isReloading = true;
  // The world pose is kept so that the gun does not jump as it changes hands.
  if (!weapon->isReloadLeftHand() && settings.rHandPivot)
    weapon->GetNode().SetParent(*settings.rHandPivot, Keep::WorldPose);
  if (weapon->needReloadPositionChange()) {
    weapon->GetNode().SetLocalPosition(weapon->settings.weaponData.r_startPosition);
    weapon->GetNode().SetLocalEuler(weapon->settings.weaponData.r_startRotation);
  }
  OnWeaponReloadStart.Fire();
  weapon->FillMagazine();  // At the start, as the cards' magazine does; firing waits for the clip's end.
  if (settings.armAnimator) settings.armAnimator->SetTrigger("Reload");
  OnWeaponReload_Withspeed.Fire(ReloadSeconds());
}

// Ends what WeaponReload began. A clip event that comes after EquipWeapon has cleared isReloading
// is ignored. The magazine was filled at the start, but its new count is announced here.
void ArmHandler::OnReloadCompleted() {
  if (!activeWeapon || !isReloading) return;
  SetWeaponPivot();
  isReloading = false;
  OnAmmoCountChanged.Fire(activeWeapon->GetAmmo(), activeWeapon->GetAmmoPercentage());
}

bool ArmHandler::HasCover() const {
  return settings.pathController && settings.pathController->HasPointCover();
}

// The running tween is killed first, so two heights never pull on coverTransform at once and the
// latest call wins.
void ArmHandler::TweenHeight(float y, float seconds) {
  coverTween.Kill();
  if (!settings.coverTransform) return;
  coverTween = tween::MoveLocal(*settings.coverTransform, Axis::Y, y, seconds).SetEase(Ease::OutCubic);
}

void ArmHandler::TakeCoverAnimation() {
  if (!HasCover() || !isStand) return;
  if (settings.armAnimator) settings.armAnimator->SetBool("Cover", true);
  if (settings.playerRotator) settings.playerRotator->PlayerCover();
  // Both flags fall as the duck starts, not as it ends, so a shot asked for halfway down turns the
  // arms back up.
  isStand = isStandAndCanFire = false;
  TweenHeight(settings.coverY, 0.3f);
}

void ArmHandler::UnTakeCoverAnimation() {
  if (isStand) return;
  isStand = true;
  if (settings.playerRotator) settings.playerRotator->PlayerUnCover();
  isStandAndCanFire = false;
  if (settings.armAnimator) settings.armAnimator->SetBool("Cover", false);
  TweenHeight(settings.standY, 0.25f);
  // Hooked on after TweenHeight, which puts a new tween in coverTween. The arms count as standing
  // at once, but may fire only when this tween ends, 0.25 seconds later.
  coverTween.OnComplete([this] { isStandAndCanFire = true; });
}

// The gun falls silent at once, even where there is no cover. Another call before the delay runs
// out starts it again, and a shot in that time cancels it.
void ArmHandler::TakeCoverForced() {
  if (activeWeapon) activeWeapon->StopSound();
  if (!HasCover() || !isStand) return;
  coverDelay.Stop();
  coverDelay = After(settings.coverCoolDown, [this] { TakeCoverAnimation(); });
}

// Raises both flags directly, without waiting for the tween as UnTakeCoverAnimation does.
void ArmHandler::MovingFromPointToPoint() {
  isStand = isStandAndCanFire = true;
  TweenHeight(settings.standY, 0.15f);
}

void ArmHandler::OnStartMovingPoint() {
  if (activeWeapon) activeWeapon->StopSound();
  movingInPoint = true;
  // With isStand down, TakeCoverAnimation does nothing on the way. If it is still down on arrival,
  // the next shot goes through UnTakeCoverAnimation first.
  isStand = false;
  coverDelay.Stop();
  if (AnimatorRuns()) settings.armAnimator->SetBool("Running", true);
  TweenHeight(settings.standY, 0.15f);
}

void ArmHandler::OnCompletedMovingPoint() {
  if (AnimatorRuns()) settings.armAnimator->SetBool("Running", false);
  movingInPoint = false;
}

void ArmHandler::OnDeath() {
  if (AnimatorRuns() && settings.armAnimator->HasState("UnEquip")) settings.armAnimator->Play("UnEquip");
}

// ---- The aim ray

void RayManager::ResetSystem(RescueWeaponHolder& weapon) { weaponPivot = weapon.GetPivotTransform(); }

// Reports what the ray meets first, so a wall before a bot gives false. A ray that meets nothing
// fires no event.
void RayManager::CastRay() {
  if (!weaponPivot || !aimTransform) return;
  const Vec3 from = weaponPivot->Position();
  const Vec3 toward = aimTransform->Position() - from;
  if (Length(toward) < 0.0001f) return;
  if (const std::optional<CastHit> hit = Physics::Raycast({from, toward})) {
    OnHitEnemy.Fire(hit->GetNode().tag == "Enemy");
  }
}

// ---- The player

void RescuePlayer::ResetPlayer(const RescueSkinData& data) {
  humanoidData = data;
  // A death tween still running would go on tipping the camera after its rotation is cleared.
  deathTween.Kill();
  if (fpsCam) fpsCam->SetLocalRotation({});
}

void RescuePlayer::EquipWeapon(RescueWeaponHolder& weapon) {
  // Equipping the gun already held must not break it.
  if (RescueWeaponHolder* previous = currentWeapon.Get(); previous && previous != &weapon)
    previous->BreakWeapon();
  currentWeapon = weapon;
}

void RescuePlayer::UnEquipWeapon() {
  if (RescueWeaponHolder* previous = currentWeapon.Get()) previous->BreakWeapon();
  currentWeapon = {};
}

void RescuePlayer::Death() {
  if (!fpsCam) return;
  const Vec3 euler = fpsCam->LocalEuler();
  // Pitch and yaw stay as they were; only the roll goes to 90 degrees.
  deathTween = tween::RotateLocal(*fpsCam, {euler.x, euler.y, 90}, 0.8f);
}

// ---- The officer walking in

void RescueSkinController::OnCreate() {
  for (const Handle<Node>& gun : settings.weaponTransforms) {
    // Where two guns share an ID, the later one in the list takes the entry.
    if (auto* holder = gun->Get<RescueWeaponHolder>()) transformsDictionary[holder->GetWeaponID()] = gun;
  }
}

void RescueSkinController::SetStartWeapon(int id) {
  startWeapID = id;
  for (const Handle<Node>& gun : settings.weaponTransforms) gun->SetActive(false);
  auto found = transformsDictionary.find(id);
  // An unknown ID falls back to the gun with the lowest ID, as the map is sorted, while
  // startWeapID keeps the number asked for.
  if (found == transformsDictionary.end()) found = transformsDictionary.begin();
  if (found == transformsDictionary.end()) return;
  selectedWeaponTransform = found->second;
  selectedWeaponTransform->SetActive(true);
}

void RescueSkinController::SetActiveSkin() {
  for (const Handle<Animator>& model : settings.animators) model->GetNode().SetActive(false);
  if (settings.animators.empty()) return;
  const int index = ChosenOfficer(static_cast<int>(settings.animators.size()));
  activeAnimator = settings.animators[index];
  Node& model = activeAnimator->GetNode();
  model.SetActive(true);
  model.SetLocalEuler({0, 180, 0});
  // Needs SetStartWeapon to have picked a gun. A model with no hand listed at its index leaves the
  // gun on its present parent.
  if (selectedWeaponTransform && index < std::ssize(settings.weaponPivotTrasnforms)) {
    selectedWeaponTransform->SetParent(*settings.weaponPivotTrasnforms[index], Keep::LocalPose);
  }
  activeAnimator->SetTrigger("ChangeWeapon");
  activeAnimator->SetInt("Weapon", startWeapID);
  TurnSkin();
}

// "Turn" starts after 0.4 seconds and the event follows 0.4 later, 0.8 in all, even if the model
// has no such state. The second timer takes over turnCor, so one Stop cancels whichever is
// pending.
void RescueSkinController::TurnSkin() {
  turnCor.Stop();
  turnCor = After(0.4f, [this] {
    if (activeAnimator && activeAnimator->HasState("Turn")) activeAnimator->Play("Turn");
    turnCor = After(0.4f, [this] { OnTurningComplete.Fire(); });
  });
}

void RescueSkinController::WalkSkin() {
  if (activeAnimator && activeAnimator->HasState("Walk")) activeAnimator->CrossFadeNormalized("Walk", 0.01f);
}

void RescueSkinController::StopSkin() {
  if (activeAnimator && activeAnimator->HasState("Idle")) activeAnimator->Play("Idle");
}

void RescueSkinController::HideSkin() {
  if (activeAnimator) activeAnimator->GetNode().SetActive(false);
}

}  // namespace kestrow::Rescue
