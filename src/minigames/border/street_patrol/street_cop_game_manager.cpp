#include "minigames/border/street_patrol/street_cop_game_manager.h"

#include "art/ui/icons.h"
#include "core/persistence/data_model.h"
#include "core/util/sound/sound_manager.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/controls/input_field.h"
#include "minigames/border/street_patrol/cam_controller.h"
#include "minigames/border/street_patrol/char_controller.h"
#include "minigames/border/street_patrol/chase/randomized_run_road_manager.h"
#include "minigames/border/street_patrol/street_cop_level_manager.h"
#include "minigames/border/street_patrol/street_cop_ui_manager.h"
#include "minigames/common/variants.h"
#include "services/ads/ad_manager.h"
#include "services/ads/gadsme_ads_bootstrap.h"
#include "shell/flow/game_manager.h"
#include "shell/tickets/skip_it_tickets.h"

namespace kestrow::CopPatrol {

void StreetCop_GameManager::OnLevelInit() {
  constexpr std::array kChaseMusic{WhichSound::Chase1, WhichSound::Chase2, WhichSound::Chase3};
  const NodeTemplate& variant = VariantAt(streetCop_LevelManagers, DataModel::StreetCopLevelData);
  levelManager_ = GetNode().Spawn("Patrol", variant).Require<StreetCop_LevelManager>();
  loopSound_ = Random().Pick(kChaseMusic);
  tutorialID_ = 0;
  ParkVideoBadge();
  levelManager_->OnLevelInit();
  if (randomizedRunRoadManager) randomizedRunRoadManager->OnLevelInit();
  SendTutorialArrowToNext();
}

void StreetCop_GameManager::ParkVideoBadge() {
  const bool hasTicket = SkipItTickets::SkipItTicketCount() > 0 || DataModel::IsPurchasedUnlimitedSkipIt;
  vidIcon->sprite = kit::IconSprite(hasTicket ? kit::Icon::Ticket : kit::Icon::Video);
  vidIcon->GetNode().SetPosition(kParked);
}

void StreetCop_GameManager::OnLevelClose() {
  DataModel::StreetCopLevelData += 1;
  ResetVariant();
}

void StreetCop_GameManager::ResetVariant() {
  levelManager_->OnLevelReset();
  StopChaseMusic();
}

void StreetCop_GameManager::OnLevelContinue() {
  charControllerRef->OnLevelContinuePressed();
  camController->OnContinueRunPressed();
  DataModel::StreetCopTutorialData = true;
  SoundManager::Play(loopSound_);
}

void StreetCop_GameManager::StopChaseMusic() const { SoundManager::Stop(loopSound_); }

void StreetCop_GameManager::OnLetGoPressed() {
  streetCop_UIManager->CloseCheck();
  streetCop_UIManager->SetHitRadar(true);
  camController->SetToLetGo();
  GameManager::PlayButtonClick();
  streetCop_UIManager->OnLetGO();
  if (streetCop_UIManager->ConversCount() > 0) AdManager::ShowIntersititial({.inLevelAds = true});
}

void StreetCop_GameManager::SendTutorialArrowToNext() {
  const bool isFirstPatrol = DataModel::StreetCopLevelData == 0;
  const std::optional<Vec3> next =
      isFirstPatrol ? levelManager_->GetNpcPosition(tutorialID_++) : std::nullopt;
  tutorialArrowHolder->SetPosition(next ? *next + kUp * yPos : kParked);
}

// The developers' keys: U for the next variant, Y for the one before and I for this one again.
void StreetCop_GameManager::OnUpdate() {
  if (!levelManager_ || InputField::IsAnyFocused()) return;
  for (const auto& [key, step] : {std::pair{'U', 1}, {'Y', -1}, {'I', 0}}) {
    if (!Keyboard::WentDown(Key{key})) continue;
    DataModel::StreetCopLevelData = std::max(DataModel::StreetCopLevelData + step, 0);
    Restart();
  }
}

void StreetCop_GameManager::Restart() {
  ResetVariant();
  levelManager_->GetNode().DestroyNow();
  OnLevelInit();
  GadsmeAdsBootstrap::SetLevelCameraFrom(&GetNode());
}

}  // namespace kestrow::CopPatrol
