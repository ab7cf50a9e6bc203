/*
 * Carries a bullet's damage through a bot to its health, bar and death, and takes the bot from one
 * placing to the next. A hit zone writes the damage into its own record and fires it; the health
 * part scales it, completes that same record and passes it on before reporting the hit and any
 * death. A life begins in `SetBot` and ends in `Death` or `ForceClose`, and `isDead` lets just one
 * of them end it.
 */
#include "minigames/action/rescue/rescue_bot.h"

#include "core/util/math/remap.h"
#include "core/util/sound/sound_manager.h"
#include "core/util/view/camera_helpers.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/ui/ui_tweens.h"
#include "minigames/action/rescue/bot_states.h"

namespace kestrow::Rescue {

// `IDamagable` is no `Component`, so each component is cast across to it; where several would
// answer, the first found takes the hit.
IDamagable* DamagableOn(Node& node) {
  for (Node* below : node.Subtree(Among::All)) {
    for (const auto& component : below->Components()) {
      if (auto* damagable = dynamic_cast<IDamagable*>(component.get())) return damagable;
    }
  }
  return nullptr;
}

void HumanoidCollider::GetDamage(int damage) {
  // Written afresh at each hit, because `VitalitySystem::GetHit` puts the multiplied damage back
  // into this record.
  textData.Damage = damage;
  textData.isHeadShot = isHead;
  OnGetHit.Fire(textData);
}

void HumanoidCollider::OpenCollider() {
  if (auto* collider = GetNode().Get<Collider>()) collider->SetEnabled(true);
}

void EnemyHealthBar::ResetSystem() {
  isActive = true;
  fillImgParent->SetActive(false);
  // A slide still running from the last life would go on overwriting the full value set next.
  decreaseHealthTween.Kill();
  fillImage->SetValue(1);
}

void EnemyHealthBar::OpenHpBar() {
  isActive = true;
  fillImgParent->SetActive(true);
}

void EnemyHealthBar::ChangeFillAmount(float fill) {
  // A bar that has reached 0 stays there until `ResetSystem` fills it again.
  if (!isActive || fillImage->Value() <= 0) return;
  OpenHpBar();
  decreaseHealthTween.Kill();
  decreaseHealthTween = tween::Slide(*fillImage, fill, 0.2f);
}

void VitalitySystem::Init(const BotProfileScriptable& profile) {
  // At least 1, so that the share of health left in `GetHit` never has an empty range: a
  // `maxHealth` of 0 counts as 1.
  baseHealthPoints = healthPoints = std::max(profile.BotData.maxHealth, 1);
  settings.healthBar->ResetSystem();
}

void VitalitySystem::GetHit(WorldTextData& textData) {
  int damage = textData.Damage;
  // With 100 health and a multiplier of 4, a head hit of 20 becomes 80, leaves 20 and gives a fill
  // of 0.2.
  if (textData.isHeadShot) damage *= settings.headShootMultiplier;
  textData.Damage = damage;
  if (settings.cam) {
    textData.startPos =
        MHelper::GetCanvasPositionOfWorldObject(*settings.cam, GetNode().Position() + kUp * 1.2f);
  }
  healthPoints -= damage;
  const float fill =
      MHelper::GetPercentage(static_cast<float>(healthPoints), 0, static_cast<float>(baseHealthPoints)) / 100;
  textData.isKilledEntity = fill <= 0;
  // Listeners get the record itself, so damage, position and the kill flag must all be in it by
  // now.
  ShowTextData.Fire(textData);
  settings.healthBar->ChangeFillAmount(fill);
  OnGetHit.Fire();
  // No memory of an earlier death: every further hit cries again, and the bot's own Death ignores the repeat.
  if (healthPoints > 0) return;
  SoundManager::PlayRandom(WhichSound::PainR);
  OnDeath.Fire();
}

void VitalitySystem::OnLateUpdate() {
  if (!settings.cam || !settings.localCanvas) return;
  settings.localCanvas->SetRotation(settings.cam->GetNode().Rotation());
}

void RagdolController::ActivateRagdol() {
  // The animator stops first, so that it does not pose a body that is already limp;
  // `DeactivateRagdol` goes the other way round.
  if (animator) animator->SetEnabled(false);
  limp.Fire(true);
}

void RagdolController::DeactivateRagdol() {
  limp.Fire(false);
  if (animator) animator->SetEnabled(true);
}

void RescueEnemyBot::Init(std::function<void(RescueEnemyBot&)> returnPool) {
  returnPoolEvent = std::move(returnPool);
}

void RescueEnemyBot::SetBot(const BotProfileScriptable& profile) {
  // A body still lying from its last life must not be hidden under the new one.
  closeCor.Stop();
  // The profile and the active node must both come before `ResetBot`, which returns at once
  // without either.
  botProfile = &profile;
  GetNode().SetActive(true);
  ResetBot();
}

void RescueEnemyBot::ResetBot() {
  if (!GetNode().IsActive() || !botProfile) return;
  if (settings.indicator) settings.indicator->SetActive(false);
  for (const Handle<HumanoidCollider>& zone : settings.colliders) zone->OpenCollider();
  isDead = false;
  Animator& animator = GetAnimator();
  animator.SetInt("Weapon", static_cast<int>(botProfile->weaponData.type));
  animator.SetTrigger("ChangeWeapon");
  ResetSystem_BotProfile.Fire(*botProfile);
  ResetSystem.Fire();
}

void RescueEnemyBot::PlayerWeaponFired() {
  if (settings.botBehaviour) settings.botBehaviour->ChangeState(BotState::Combat);
}

void RescueEnemyBot::GetHit() {
  if (isDead) return;
  Animator& animator = GetAnimator();
  animator.SetInt("HitAnimationID", Random().Range(0, 3));
  animator.SetTrigger("Hit");
}

void RescueEnemyBot::Death() {
  if (isDead) return;
  if (settings.indicator) settings.indicator->SetActive(false);
  // Set before the events, so that a listener that leads back here or to `GetHit` changes nothing.
  isDead = true;
  OnDeath.Fire();
  if (returnPoolEvent) returnPoolEvent(*this);
  closeCor.Stop();
  closeCor = After(kBodySeconds, [this] { GetNode().SetActive(false); });
}

void RescueEnemyBot::ForceClose() {
  if (isDead) return;
  closeCor.Stop();
  recalled.Fire();
  GetNode().SetActive(false);
  // Set last, so that listeners of `recalled` still find a living bot. Neither `OnDeath` nor
  // `returnPoolEvent` fires on this path.
  isDead = true;
}

}  // namespace kestrow::Rescue
