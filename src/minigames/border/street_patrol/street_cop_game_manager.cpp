/*
 * Runs one patrol at a time: it spawns the picked variant's node, whose build fills `variant_`
 * through TakeVariant(), then starts the level, and destroys that node on a restart. Meanwhile the
 * rules' reports start and stop the chase music and move the tutorial arrow along the suspects.
 */
#include "minigames/border/street_patrol/street_cop_game_manager.h"

#include "art/ui/rewarded_button.h"
#include "core/persistence/data_model.h"
#include "core/util/sound/sound_manager.h"
#include "engine/math/random.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/border/street_patrol/chase/randomized_run_road_manager.h"
#include "minigames/border/street_patrol/street_cop_level_manager.h"
#include "services/ads/gadsme_ads_bootstrap.h"

namespace kestrow::CopPatrol {

void StreetCop_GameManager::OnLevelInit() {
  constexpr std::array kChaseMusic{WhichSound::Chase1, WhichSound::Chase2, WhichSound::Chase3};
  const NodeTemplate& build = VariantOf(settings.rules->Table(), settings.streetCop_LevelManagers);
  // The build runs inside Spawn, so `variant_` holds the new parts once this returns, and the
  // steps below rely on that.
  levelManager_ = GetNode().Spawn("Patrol", build).Require<StreetCop_LevelManager>();
  loopSound_ = Random().Pick(kChaseMusic);
  tutorialID_ = 0;
  ParkVideoBadge();
  levelManager_->OnLevelInit();
  if (variant_.randomizedRunRoadManager) variant_.randomizedRunRoadManager->OnLevelInit();
  SendTutorialArrowToNext();
}

void StreetCop_GameManager::ParkVideoBadge() {
  variant_.vidIcon->sprite = RewardedSign();
  variant_.vidIcon->GetNode().SetPosition(kParked);
}

void StreetCop_GameManager::OnLevelClose() {
  settings.rules->Close();
  ResetVariant();
}

void StreetCop_GameManager::ResetVariant() {
  levelManager_->OnLevelReset();
  SoundManager::Stop(loopSound_);
}

void StreetCop_GameManager::OnLevelContinue() { settings.rules->ContinueChase(); }

void StreetCop_GameManager::OnChaseContinued() { SoundManager::Play(loopSound_); }

// A runner who is caught stops the music at once; one who escapes leaves it playing until the level closes.
void StreetCop_GameManager::OnLeapt(bool catches) {
  if (catches) SoundManager::Stop(loopSound_);
}

void StreetCop_GameManager::OnFound(NpcControllerBase& /*npc*/) { SendTutorialArrowToNext(); }

// The index advances on the first patrol only: the start shows suspect 0, the first find moves the
// arrow to 1, and when no position comes back it is parked under the street.
void StreetCop_GameManager::SendTutorialArrowToNext() {
  const bool isFirstPatrol = settings.rules->Counter() == 0;
  const std::optional<Vec3> next =
      isFirstPatrol ? levelManager_->GetNpcPosition(tutorialID_++) : std::nullopt;
  variant_.tutorialArrowHolder->SetPosition(next ? *next + kUp * settings.yPos : kParked);
}

// Needs a level that has started, as the reset goes through `levelManager_`. The ads camera comes
// last, because the new variant's camera exists only after OnLevelInit().
void StreetCop_GameManager::Restart() {
  ResetVariant();
  levelManager_->GetNode().DestroyNow();
  OnLevelInit();
  GadsmeAdsBootstrap::SetLevelCameraFrom(&GetNode());
}

}  // namespace kestrow::CopPatrol
