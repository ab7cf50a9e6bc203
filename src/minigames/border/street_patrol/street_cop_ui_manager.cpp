#include "minigames/border/street_patrol/street_cop_ui_manager.h"

#include "core/util/sound/sound_manager.h"
#include "engine/frame/time.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/label.h"
#include "minigames/border/street_patrol/char_controller.h"
#include "minigames/border/street_patrol/suspects/id_cart_controller.h"
#include "minigames/border/street_patrol/suspects/npc_controller_base.h"
#include "minigames/border/street_patrol/suspects/npc_dialog_controller.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/ad_context.h"
#include "shell/captain/captain_controller.h"
#include "shell/flow/game_manager.h"

namespace kestrow::CopPatrol {
namespace {

constexpr float kFillSoundGap = 0.15f;
constexpr Color kGuiltyItem{0.9528302f, 0.1483179f, 0.1483179f, 1};
constexpr Color kInnocentItem{0.09901208f, 0.8396226f, 0.1258125f, 1};

}  // namespace

void StreetCop_UIManager::OnLevelInit() {
  CloseCheck();
  SetHitRadar(true);
  HideContrabandBar();
  SetDragDirTutorial(false);
  underCoverButtonObject->SetActive(isUnderCoverTutorial);
  handTutorialOBJ->SetActive(!isUnderCoverTutorial);
}

void StreetCop_UIManager::OnLevelReset() {
  SetHitRadar(false);
  CloseCheck();
}

void StreetCop_UIManager::OnUpdate() {
  if (!handTutorialOBJ->IsActiveSelf() || CaptainController::IsSpeaking() || !Pointer::WentDown()) return;
  handTutorialOBJ->SetActive(false);
  cop->OnCloseTutorial();
}

void StreetCop_UIManager::Button_OnUndercover() {
  GameManager::PlayButtonClick();
  underCoverButtonObject->SetActive(false);
  cop->DisgueseCurrentPolice();
  handTutorialOBJ->SetActive(true);
}

void StreetCop_UIManager::SetHitRadar(bool shown) {
  holderHitMarker->SetActive(shown);
  if (!shown) return;
  hitFillBarImage->fillAmount = hitFillbarFilledAmount_ = 0;
  hitmarker->SetActive(true);
  hitFillBar->SetActive(false);
}

void StreetCop_UIManager::OpenHitFillBar() {
  holderHitMarker->SetActive(true);
  hitFillBar->SetActive(true);
  hitmarker->SetActive(false);
}

bool StreetCop_UIManager::Fill(Graphic& bar, float& amount) const {
  amount += fillbarFillSpeed * Time::Delta();
  bar.fillAmount = Clamp01(amount);
  SoundManager::PlaySeries(WhichSound::BarFill, kFillSoundGap);
  return amount >= 1;
}

bool StreetCop_UIManager::UpFillBarAmount() { return Fill(*hitFillBarImage, hitFillbarFilledAmount_); }

void StreetCop_UIManager::OnFound(NpcControllerBase& /*npc*/) { SetHitRadar(false); }

void StreetCop_UIManager::ShowContrabandBar(const std::string& itemName) {
  holderContraband->SetActive(true);
  for (const Handle<Label>& label : contrabandNameTexts) {
    label->SetText(itemName);
    label->color = rules->IsGuilty() ? kGuiltyItem : kInnocentItem;
  }
}

void StreetCop_UIManager::HideContrabandBar() {
  holderContraband->SetActive(false);
  contrabandFillBarImage->fillAmount = contrabandBarFilledAmount_ = 0;
}

bool StreetCop_UIManager::UpContrabandFillBar() {
  if (!Fill(*contrabandFillBarImage, contrabandBarFilledAmount_)) return false;
  SoundManager::Play(WhichSound::FindItem);
  return true;
}

void StreetCop_UIManager::SetSelections(bool isActive) { selectionsHolder->SetActive(isActive); }

void StreetCop_UIManager::SetSearchContrabandSelections() { contrabandSelections->SetActive(true); }

void StreetCop_UIManager::CloseCheck() {
  SetSelections(false);
  contrabandSelections->SetActive(false);
  holderVideoUI->SetActive(false);
  idCartController->CloseIDCard();
  dialogController->SetConversationHolder(false);
}

void StreetCop_UIManager::OnOffered(Offer offer) {
  switch (offer) {
    case Offer::Video: SetVipUI(); break;
    case Offer::Talk: SetRemainingVipTalk(); break;
    case Offer::Verdict: SetSelections(true); break;
  }
}

void StreetCop_UIManager::OpenTalk() {
  idCartController->CloseIDCard();
  dialogController->SetConversationHolder(true);
  rules->Suspect()->OnStartTalk();
}

void StreetCop_UIManager::Button_OnOpenTalk() {
  SetSelections(false);
  OpenTalk();
  GameManager::PlayButtonClick();
}

void StreetCop_UIManager::SetRemainingVipTalk() { OpenTalk(); }

void StreetCop_UIManager::SetVipUI() { holderVideoUI->SetActive(true); }

void StreetCop_UIManager::Button_OnPressedNOVideo() {
  rules->VideoDeclined();
  vidIcon->SetActive(false);
}

void StreetCop_UIManager::Button_OnPressedWatchVideo() {
  report::AdContext(report::AdReason::VipTalk);
  AdManager::ShowRewarded([self = Handle(this)](const RewardedResponse& response) {
    if (self && response.isRewardedCompleted) self->OnVideoWatched();
  });
  vidIcon->SetActive(false);
}

void StreetCop_UIManager::OnVideoWatched() {
  if (!holderVideoUI->IsActiveSelf()) return;
  holderVideoUI->SetActive(false);
  rules->VideoWatched();
}

void StreetCop_UIManager::SetDragDirTutorial(bool shown, SwiperDir dir) {
  dragTutorialHolder->SetActive(shown);
  for (const auto& [arrowDir, arrow] : dragDirArrows) arrow->SetActive(arrowDir == dir);
}

void StreetCop_UIManager::OnLettingGo() {
  CloseCheck();
  SetHitRadar(true);
  GameManager::PlayButtonClick();
}

void StreetCop_UIManager::OnArresting() {
  CloseCheck();
  SetHitRadar(false);
}

}  // namespace kestrow::CopPatrol
