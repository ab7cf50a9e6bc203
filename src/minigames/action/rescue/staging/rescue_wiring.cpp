/*
 * Joins the separately built parts of the shooter by adding handlers to their events, and plays
 * nothing itself. One pass wires the level as a whole, and another wires a single gunman to the
 * shared parts. Control then runs through events: a level start sets the path, the camera and the
 * player, the end of the officer's walk switches play on, and input drives aim, fire and cover.
 * Deaths and hits come back to the level, the path and the HUD. The order in which handlers are
 * added to one event matters in several places.
 */
#include "minigames/action/rescue/staging/rescue_wiring.h"

namespace kestrow::Rescue {
namespace {

// Covers the level's own events: reset, start, equip, activation, first shot and end. Input and
// update are switched together at each of these, so neither runs on without the other.
void WireStart(const RescueParts& p) {
  RescueLevelManager& level = *p.level;
  level.OnReset.Add(*p.hud, &RescueUIManager::OnReset);
  level.OnReset.Add(*p.botPool, &RescueBotPool::OnReset);
  // A restart stops play until the entry's walk ends again, and ends a touch begun before it, as a reload
  // does: a finger held through the offer's answer would otherwise aim and fire as the officer walks in.
  level.OnReset.Add(*p.input, &RescueInputManager::DeactivateSystem);
  level.OnReset.Add(*p.input, &RescueInputManager::OnWeaponReload);
  level.OnReset.Add(*p.update, &RescueUpdate::DeactivateSystem);
  level.OnLevelStart_LevelData.Add(*p.path, &PathController::OnLevelStart);
  level.OnLevelStart.Add(*p.camera, &RescueCameraController::OnLevelStart);
  level.OnLevelStart.Add(*p.skin, &RescueSkinController::SetActiveSkin);
  // Only a build with a tutorial has this part.
  if (p.tutorial) level.OnLevelStart.Add(*p.tutorial, &RescueTutorial::OnLevelStart);
  level.OnLevelStartHumanoidData.Add(*p.player, &RescuePlayer::ResetPlayer);
  level.OnLevelStartHumanoidData.Add(*p.vitality, &PlayerVitality::VitalityReset);
  level.OnFP_EquipWeapon.Add(*p.arms, &ArmHandler::EquipWeapon);
  level.OnFP_EquipWeapon.Add(*p.player, &RescuePlayer::EquipWeapon);
  level.OnFP_EquipWeapon.Add(*p.ray, &RayManager::ResetSystem);
  level.OnFP_EquipWeapon.Add(*p.hud, &RescueUIManager::OnWeaponEquipt);
  level.OnActivateSystems.Add(*p.input, &RescueInputManager::ActivateSystem);
  level.OnActivateSystems.Add(*p.update, &RescueUpdate::ActivateSystem);
  level.OnFirstAmmoFired.Add(*p.botPool, &RescueBotPool::WeaponFired);
  // Completed is raised with won or lost, and both ends stop play alike.
  level.Completed().Add(*p.input, &RescueInputManager::DeactivateSystem);
  level.Completed().Add(*p.update, &RescueUpdate::DeactivateSystem);
}

/// The officer turns and walks in as the camera flies into first person, and play begins on arrival. The
/// flight lasts the walk (`FirstPointDuration`) and starts with it, not with the turn's end, so that the gun
/// comes up as the view arrives rather than the walk's wait later.
void WireEntry(const RescueParts& p) {
  p.skin->OnTurningComplete.Add(*p.path, &PathController::MoveToNextPointOnStart);
  p.skin->OnTurningComplete.Add(*p.skin, &RescueSkinController::WalkSkin);
  p.camera->OnEnteringHead.Add(*p.skin, &RescueSkinController::HideSkin);
  // Points on all the paths are wired here, not just those of one path. With points 0, 1 and 2 on
  // a path, 0 gets no handler, 2 gets only OnPointEnded, and 1 gets that and the whole entry
  // sequence.
  for (Handle<Node> path : p.path->settings.allPathParents) {
    std::vector<PathPointHolder*> points = path->FindAll<PathPointHolder>(Among::All);
    for (PathPointHolder* point : points) {
      if (point->data.pointID == 0) continue;
      point->data.OnCompletedEvent.Add(*p.path, &PathController::OnPointEnded);
      if (point->data.pointID != 1) continue;
      point->data.OnStartEvent.Add(*p.camera, &RescueCameraController::TransitionToFps);
      point->data.OnCompletedEvent.Add(*p.skin, &RescueSkinController::StopSkin);
      point->data.OnCompletedEvent.Add(*p.path, [path = p.path] { path->ChangePlayerTargetTransform(true); });
      // Last of point 1's completion handlers, so the walk is stopped and the player's target
      // changed before input and update come on through OnActivateSystems.
      point->data.OnCompletedEvent.Add(*p.level, &RescueLevelManager::ActivateSystems);
    }
  }
  p.path->OnPointMoveStart.Add(*p.arms, &ArmHandler::OnStartMovingPoint);
  p.path->OnPointMoveStart.Add(*p.rotator, &PlayerRotator::OnMovingPoint);
  p.path->OnPointMoveCompleted.Add(*p.arms, &ArmHandler::OnCompletedMovingPoint);
  p.path->OnPointMoveCompleted.Add(*p.arms, &ArmHandler::MovingFromPointToPoint);
}

void WirePlayer(const RescueParts& p) {
  PlayerVitality& vitality = *p.vitality;
  vitality.ChangeHealthBar.Add(*p.hud, &RescueUIManager::UpdatePlayerHealthUI);
  vitality.OnGetHit.Add(*p.hud, &RescueUIManager::GetHit);
  // A lambda, as the level needs to be told false, for a loss, which the death event does not
  // supply.
  vitality.OnDeath.Add(*p.level, [level = p.level] { level->LevelCompleted(false); });
  vitality.OnDeath.Add(*p.player, &RescuePlayer::Death);
  vitality.OnDeath.Add(*p.arms, &ArmHandler::OnDeath);
  // Input and update are also stopped straight from the death, beside the level's own Completed
  // handlers.
  vitality.OnDeath.Add(*p.input, &RescueInputManager::DeactivateSystem);
  vitality.OnDeath.Add(*p.update, &RescueUpdate::DeactivateSystem);

  RescueInputManager& input = *p.input;
  input.OnMouseDown.Add(*p.rotator, &PlayerRotator::OnMouseInputDown);
  input.OnMouseDrag.Add(*p.rotator, &PlayerRotator::OnMouseInputDrag);
  // Added after the rotator's handler, so the rotator has the new drag before the arms are asked
  // to fire.
  input.OnMouseDrag.Add(*p.arms, &ArmHandler::WeaponFire);
  input.OnMouseDrag.Add(*p.ray, &RayManager::OnMouseDragEvent);
  input.OnMouseUp.Add(*p.arms, &ArmHandler::TakeCoverForced);
  input.OnMouseUp.Add(*p.ray, &RayManager::OnMouseUpEvent);
  // Input is ticked by the update part and has no other tick here.
  p.update->OnUpdateEvent.Add(input, &RescueInputManager::Tick);
  p.update->OnPhysicsStepEvent.Add(*p.rotator, &PlayerRotator::AimStep);

  ArmHandler& arms = *p.arms;
  arms.OnWeaponFire.Add(*p.bullets, &BulletPool::GetBulletFromPool);
  arms.OnAmmoCountChanged.Add(*p.hud, &RescueUIManager::UpdateAmmoText);
  arms.OnWeaponReload_Withspeed.Add(*p.hud, &RescueUIManager::ReloadFillBarAnimation);
  arms.OnWeaponReloadStart.Add(input, &RescueInputManager::OnWeaponReload);
  arms.OnFirstAmmoFired.Add(*p.level, &RescueLevelManager::FirstAmmoFired);
  p.ray->OnHitEnemy.Add(*p.hud, &RescueUIManager::OnAimCrossHairColorChange);
  p.texts->ShowHeadShotKill.Add(*p.hud, &RescueUIManager::OpenHeadShotUI);
  // Without an effects part, bullet impacts get no handler here.
  if (p.effects) p.bullets->impact.Add(*p.effects, &VfxPool::PlayParticle);
}

}  // namespace

// Wants the parts already made: the tutorial and the effects may be null, but the others used here
// are dereferenced unchecked.
void WireLevel(const RescueParts& parts) {
  WireStart(parts);
  WireEntry(parts);
  WirePlayer(parts);
}

// Adds the whole set of handlers at each call, so call it once per bot. The bot's node must carry
// the four required components; a ragdoll is optional.
void WireBot(const RescueParts& p, RescueEnemyBot& bot) {
  Node& node = bot.GetNode();
  auto& behaviour = node.Require<RescueBotBehaviour>();
  auto& vitality = node.Require<VitalitySystem>();
  auto& equipment = node.Require<EquipmentController>();
  auto& combat = node.Require<BotCombat>();
  // A hit on any zone goes to the one vitality first, then to the bot.
  for (const Handle<HumanoidCollider>& zone : bot.settings.colliders) {
    zone->OnGetHit.Add(vitality, &VitalitySystem::GetHit);
    zone->OnGetHit.Add(bot, &RescueEnemyBot::GetHit);
  }
  vitality.ShowTextData.Add(*p.texts, &WorldTextPool::GetTextFromPool);
  // Death passes through the bot: the vitality tells it alone, and the body, the equipment, the
  // path and the kill count listen to the bot's own OnDeath.
  vitality.OnDeath.Add(bot, &RescueEnemyBot::Death);

  bot.OnDeath.Add(behaviour, &RescueBotBehaviour::OnDeath);
  bot.OnDeath.Add(equipment, &EquipmentController::BreakAllEquipments);
  if (auto* ragdoll = node.Get<RagdolController>()) {
    bot.OnDeath.Add(*ragdoll, &RagdolController::ActivateRagdol);
    bot.ResetSystem.Add(*ragdoll, &RagdolController::DeactivateRagdol);
  }
  bot.OnDeath.Add(*p.path, &PathController::BotDeath);
  bot.OnDeath.Add(*p.hud, &RescueUIManager::IncreaseKilledEnemyCount);

  // The weapon first: a bot that starts in combat takes it as its state starts.
  bot.ResetSystem_BotProfile.Add(equipment, &EquipmentController::WearEquipment);
  bot.ResetSystem_BotProfile.Add(behaviour, &RescueBotBehaviour::OnRestartSystem);
  bot.ResetSystem_BotProfile.Add(vitality, &VitalitySystem::Init);
  // The state ends before the equipment goes back, the reverse of the reset's order.
  bot.recalled.Add(behaviour, &RescueBotBehaviour::EndCurrentState);
  bot.recalled.Add(equipment, &EquipmentController::ReturnAllEquipments);

  // This is the player's vitality from the shared parts, not the bot's local `vitality` above.
  combat.OnDamagePlayer.Add(*p.vitality, &PlayerVitality::GetHit);
}

}  // namespace kestrow::Rescue
