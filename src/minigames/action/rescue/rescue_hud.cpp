/*
 * Puts the values that callers push in onto labels, images and animators, keeping for itself
 * little more than the kill count, the next crack and the running tweens. Health arrives as a
 * fraction from 0 to 1 but ammunition as a percentage from 0 to 100, and both end in the same
 * white-to-red fade. `OnReset` and `SetEnemyCount` each write 0 as the ammunition, so the weapon's
 * real count has to be sent after them.
 */
#include "minigames/action/rescue/rescue_hud.h"

#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "minigames/action/rescue/weapons.h"

namespace kestrow::Rescue {
namespace {

/// White when full, red when empty.
Color Fading(float fraction) {
  // Green and blue fall together while red stays at 1: a fraction of 0.25 gives (1, 0.25, 0.25),
  // and anything beyond 0 to 1 is held at the ends.
  const float c = Clamp01(fraction);
  return {1, c, c, 1};
}

}  // namespace

void PlaceOnScreen(Node& element, Vec3 screenPoint) {
  auto* rect = element.Get<RectTransform>();
  if (!rect) return;
  // The rectangle is centred in its parent's space, so the screen point is converted first; an
  // element with no parent takes it as it is.
  const Vec3 local =
      element.Parent() ? element.Parent()->ToLocal({screenPoint.x, screenPoint.y, 0}) : screenPoint;
  rect->CenterOn({local.x, local.y});
}

// The node given outright wins over the animator's own; with neither the result is null, which
// both callers test.
Node* RescueDamageEffectController::RadNode() const {
  if (settings.radObject) return settings.radObject.Get();
  return settings.radAnimator ? &settings.radAnimator->GetNode() : nullptr;
}

void RescueDamageEffectController::ResetDamageEffects() {
  crackCounter = 0;
  for (const Handle<Node>& crack : settings.crackObjects) crack->SetActive(false);
  if (Node* rad = RadNode()) rad->SetActive(false);
}

void RescueDamageEffectController::OnDamaged() {
  // Shown before the animation is played, since `ResetDamageEffects` may have switched off the
  // very node that the animator sits on.
  if (Node* rad = RadNode()) rad->SetActive(true);
  if (settings.radAnimator && settings.radAnimator->HasState("A_RadFadeOut"))
    settings.radAnimator->Play("A_RadFadeOut");
  if (settings.crackObjects.empty()) return;
  Node& crack = *settings.crackObjects[crackCounter];
  // Off and on again, because after a full round the crack is already lit and switching it on
  // alone would change nothing.
  crack.SetActive(false);
  crack.SetActive(true);
  // Three cracks go 0, 1, 2, 0; the return on an empty list above also keeps this from dividing by
  // zero.
  crackCounter = (crackCounter + 1) % static_cast<int>(settings.crackObjects.size());
}

void RescueUIManager::OnReset() {
  if (settings.damageEffectController) settings.damageEffectController->ResetDamageEffects();
  UpdatePlayerHealthUI(1);
  settings.ammoText->SetText("0");
  settings.ammoText->color = kWhite;
}

void RescueUIManager::SetEnemyCount(const std::string& total) {
  settings.enemyTotalCountText->SetText("/" + total);
  // The count and its label go back to 0 together, as the next kill writes the count plus one.
  killedEnemyCount = 0;
  settings.killedEnemyText->SetText("0");
  settings.ammoText->SetText("0");
}

void RescueUIManager::IncreaseKilledEnemyCount() {
  settings.killedEnemyText->SetText(std::to_string(++killedEnemyCount));
  if (!settings.deathIcon) return;
  // The whole pop takes 0.7 s, so a second kill within that time must stop the first, or two
  // sequences would pull at one scale.
  skullTween.Kill();
  settings.deathIcon->SetLocalScale(0);
  skullTween = Sequence(*settings.deathIcon)
                   .Append(tween::Scale(*settings.deathIcon, 1, 0.3f).SetEase(Ease::InOutCubic))
                   .AppendInterval(0.1f)
                   .Append(tween::Scale(*settings.deathIcon, 0, 0.3f).SetEase(Ease::InOutCubic));
}

void RescueUIManager::UpdatePlayerHealthUI(float fraction) {
  if (!settings.playerHealth) return;
  settings.playerHealth->color = Fading(fraction);
  settings.playerHealth->fillAmount = Clamp01(fraction);
}

void RescueUIManager::OnWeaponEquipt(RescueWeaponHolder& weapon) {
  UpdateAmmoText(weapon.GetAmmo(), weapon.GetAmmoPercentage());
}

void RescueUIManager::UpdateAmmoText(int count, float percentage) {
  settings.ammoText->SetText(std::to_string(count));
  // Brought down to a fraction for the fade: 50 percent becomes 0.5, a half-reddened text.
  settings.ammoText->color = Fading(percentage / 100);
}

void RescueUIManager::ReloadFillBarAnimation(float seconds) {
  if (!settings.reloadImage) return;
  // An earlier fill still running would compete with the new one for the same `fillAmount`.
  reloadTween.Kill();
  settings.reloadImage->fillAmount = 0;
  reloadTween = tween::Field(*settings.reloadImage, &Graphic::fillAmount, 1.0f, seconds)
                    .SetEase(Ease::Linear)
                    .OnComplete([this] { settings.reloadImage->fillAmount = 0; });
}

void RescueUIManager::OpenHeadShotUI() {
  if (settings.hsAnimator && settings.hsAnimator->HasState("HsOpen")) settings.hsAnimator->Play("HsOpen");
}

void RescueUIManager::GetHit() {
  if (settings.damageEffectController) settings.damageEffectController->OnDamaged();
}

void RescueUIManager::OnAimCrossHairColorChange(bool onEnemy) {
  if (settings.crossHairAnimator) settings.crossHairAnimator->SetBool("isOnEnemy", onEnemy);
}

}  // namespace kestrow::Rescue
