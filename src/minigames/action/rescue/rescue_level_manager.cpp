/*
 * Plays a level from its choice to its end, with an offer that may come before it and a practice
 * stand in place of bots. OnLevelInit leads through ResetGame to LevelStart, which fires the
 * events that restart the other parts; an answer to the offer calls LevelStart again, on the same
 * level. The first call to LevelCompleted decides the result. On the stand, a fallen dummy tells
 * the tutorial, which wins through that same LevelCompleted.
 */
#include "minigames/action/rescue/rescue_level_manager.h"

#include "core/persistence/data_model.h"
#include "core/util/sound/sound_manager.h"
#include "core/util/view/camera_helpers.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "minigames/action/rescue/arms.h"
#include "minigames/action/rescue/pools.h"
#include "minigames/action/rescue/rescue_hud.h"
#include "minigames/action/rescue/weapons.h"
#include "minigames/common/arrest/tool_offer.h"

namespace kestrow::Rescue {
namespace {

bool IsFemale(int character) { return character >= 7 && character <= 9; }

}  // namespace

// ---- The root

void RescueLevelManager::OnLevelInit() {
  level_.Begin();  // Reports the start.
  ResetGame();
}

void RescueLevelManager::ResetGame() {
  // The index comes first: OpenEnvirements and LevelStart both read it, and CurrentLevel throws on
  // an index outside the list.
  levelIndex_ = VariantIndexOf(kRescueTable, static_cast<int>(settings.levels.size()));
  if (looks.transitionGO) looks.transitionGO->SetActive(false);
  OpenEnvirements();
  LevelStart();
}

void RescueLevelManager::OpenEnvirements() {
  for (const Handle<Node>& place : looks.EnvGO) place->SetActive(false);
  if (levelIndex_ < std::ssize(looks.EnvGO)) looks.EnvGO[levelIndex_]->SetActive(true);
}

void RescueLevelManager::LevelStart() {
  SoundManager::Play(WhichSound::ShooterBackground);
  const int weaponID = WeaponOfID(DataModel::SelectedWeaponID).weaponID;
  if (settings.skinController) settings.skinController->SetStartWeapon(weaponID);
  if (settings.textPool) {
    // Ids 4, 41 and 42 count as shotguns; each other gun, a rifle included, is given the pistol
    // type.
    const bool isShotgun = weaponID == 4 || weaponID == 41 || weaponID == 42;
    settings.textPool->SetSelectedWeaponType(isShotgun ? WeaponType::shotgun : WeaponType::pistol);
  }
  const LevelData& level = CurrentLevel();
  // Listeners are reset before they receive the level's data, and OnLevelStart follows once that
  // data is out.
  OnReset.Fire();
  OnLevelStart_LevelData.Fire(level);
  OnLevelStart.Fire();
  OnLevelStartHumanoidData.Fire(settings.currentSkinData);
  if (settings.rescueUI)
    settings.rescueUI->SetEnemyCount(
        std::to_string(settings.enemyTotal.value_or(static_cast<int>(level.botProfiles.size()))));
}

void RescueLevelManager::ActivateSystems() {
  OnActivateSystems.Fire();
  TransitionToFPSMode();
}

void RescueLevelManager::TransitionToFPSMode() {
  if (!settings.arsenalController) return;
  if (RescueWeaponHolder* weapon =
          settings.arsenalController->GetWeaponHolder(WeaponOfID(DataModel::SelectedWeaponID))) {
    OnFP_EquipWeapon.Fire(*weapon);
  }
}

void RescueLevelManager::LevelCompleted(bool isSuccess) {
  if (level_.HasEnded()) return;
  if (settings.botPool) settings.botPool->OnReset();
  if (isSuccess) {
    level_.End(true, {.keepsCounter = settings.practice});
    transitionCor = After(0.8f, [this] {
      if (looks.transitionGO) looks.transitionGO->SetActive(true);
      SoundManager::Stop(WhichSound::ShooterBackground);
    });
    return;
  }
  SoundManager::Play(IsFemale(DataModel::SelectedCharacter) ? WhichSound::FemaleHit : WhichSound::MaleHit);
  SoundManager::Stop(WhichSound::ShooterBackground);
  level_.End(false);
}

// ---- The offer

void SwatGunPopup::OnEnable() {
  // A popup hidden and shown again within 3 s still has a timer pending, which would bring the
  // decline up too early.
  _noThanksCor.Stop();
  settings.noThanksBtnObj->SetActive(false);
  if (settings.weaponImg) settings.weaponImg->sprite = settings.weapon.sprite;
  const WeaponData& data = settings.weapon.weaponData;
  // The inventory's cards draw the same four bars against the same maxima.
  settings.damageSlider->SetValue(Clamp01(data.damage / WeaponData::kMaxDamage));
  // A shorter time is better, so the bar shows what is left of the maximum: a quarter of it gives
  // 0.75, and a time beyond it clamps to 0.
  settings.firerateSlider->SetValue(
      Clamp01((WeaponData::kMaxReFireDuration - data.reFireDuration) / WeaponData::kMaxReFireDuration));
  settings.reloadSlider->SetValue(
      Clamp01((WeaponData::kMaxReload - data.reloadSeconds) / WeaponData::kMaxReload));
  settings.magazineSlider->SetValue(Clamp01(data.maxAmmo / WeaponData::kMaxMagazine));
  _noThanksCor = After(3, [this] { settings.noThanksBtnObj->SetActive(true); });
}

void SwatGunPopup::OpenMiniGun() {
  // Whatever the ad's answer, even none, play begins; the offer grants nothing of its own.
  ShowRewardedFor(report::AdReason::GetMinigun, [self = Handle(this)](bool /*watched*/) {
    // The popup may be gone by the time the ad answers, hence the handle in place of a bare this.
    if (self) self->Answer();
  });
}

void SwatGunPopup::OnNoThanksBtnClick() { Answer(); }

void SwatGunPopup::Answer() {
  // The first answer hides the popup, so a second one stops here and does not restart the level
  // under way.
  if (!GetNode().IsActive()) return;
  GetNode().SetActive(false);
  if (settings.rescueLvManager) settings.rescueLvManager->LevelStart();
}

// ---- The tutorial

void RescueDummy::ResetDummy() {
  // A fall still running would go on turning the pivot after the dummy is stood up.
  fall.Kill();
  if (settings.pivot) settings.pivot->SetLocalEuler({90, 0, 0});
  dummyHealth = settings.dummyStartHealth;
}

void RescueDummy::GetDamage(WorldTextData& textData) {
  if (dummyHealth <= 0) return;
  // Changed in place, so the text shows the raised number: 20 to the head takes 80, leaving 20 of
  // 100. Damage must be set afresh before each hit, or it would be multiplied again.
  if (textData.isHeadShot) textData.Damage *= 4;
  dummyHealth -= textData.Damage;
  if (settings.cam)
    textData.startPos =
        MHelper::GetCanvasPositionOfWorldObject(*settings.cam, GetNode().Position() + kUp * 1.2f);
  textData.isKilledEntity = dummyHealth <= 0;
  if (textData.isKilledEntity) DummyDeath();
  if (settings.textPool) settings.textPool->GetTextFromPool(textData);
}

void RescueDummy::DummyDeath() {
  if (settings.uiController) settings.uiController->IncreaseKilledEnemyCount();
  if (settings.pivot) fall = tween::RotateLocal(*settings.pivot, {179, 0, 0}, 0.3f).SetEase(Ease::InQuad);
  if (settings.tutoManager) settings.tutoManager->OnPuppetDown();
}

void RescueTutorial::OnLevelStart() {
  downPuppetCount = 0;
  showCor.Stop();
  if (settings.canvasObject) {
    settings.canvasObject->SetActive(false);
    showCor = After(3, [this] { settings.canvasObject->SetActive(true); });
  }
  for (const Handle<RescueDummy>& dummy : settings.dummies) dummy->ResetDummy();
}

void RescueTutorial::OnPuppetDown() {
  ++downPuppetCount;
  showCor.Stop();
  if (settings.canvasObject) settings.canvasObject->SetActive(false);
  // The first two falls only clear the instruction; the third ends the level.
  if (downPuppetCount > 2) LevelCompleted();
}

void RescueTutorial::LevelCompleted() {
  if (settings.lvManager) settings.lvManager->LevelCompleted(true);
}

}  // namespace kestrow::Rescue
