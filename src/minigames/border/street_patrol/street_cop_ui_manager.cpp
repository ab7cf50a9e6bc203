#include "minigames/border/street_patrol/street_cop_ui_manager.h"

#include "core/persistence/data_model.h"
#include "core/util/sound/sound_manager.h"
#include "engine/frame/time.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/label.h"
#include "minigames/border/street_patrol/cam_controller.h"
#include "minigames/border/street_patrol/char_controller.h"
#include "minigames/border/street_patrol/street_cop_game_manager.h"
#include "minigames/border/street_patrol/street_cop_level_manager.h"
#include "minigames/border/street_patrol/suspects/id_cart_controller.h"
#include "minigames/border/street_patrol/suspects/npc_dialog_controller.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/ad_context.h"
#include "services/analytics/event_catalogue.h"
#include "shell/captain/captain_controller.h"
#include "shell/flow/game_manager.h"

namespace kestrow::CopPatrol {
namespace {

constexpr float kRightBonus = 0.05f;
constexpr float kWrongPenalty = 0.135f;
constexpr float kFillSoundGap = 0.15f;
constexpr Color kGuiltyItem{0.9528302f, 0.1483179f, 0.1483179f, 1};
constexpr Color kInnocentItem{0.09901208f, 0.8396226f, 0.1258125f, 1};

}  // namespace

float ScoreOf(const std::vector<bool>& rightDecisions) {
  float sum = 0;
  for (const bool right : rightDecisions)
    sum += right ? 1.0f / rightDecisions.size() + kRightBonus : -kWrongPenalty;
  return Clamp01(sum);
}

void StreetCop_UIManager::OnLevelInit() {
  conversCount_ = -1;
  conversData_.assign(game->GetCurrentLevelManager().GetCharCount(), false);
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
  conversCount_ = -1;
}

void StreetCop_UIManager::OnUpdate() {
  if (!handTutorialOBJ->IsActiveSelf() || CaptainController::IsSpeaking() || !Pointer::WentDown()) return;
  handTutorialOBJ->SetActive(false);
  game->charControllerRef->OnCloseTutorial();
}

void StreetCop_UIManager::Button_OnUndercover() {
  GameManager::PlayButtonClick();
  underCoverButtonObject->SetActive(false);
  game->charControllerRef->DisgueseCurrentPolice();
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

bool StreetCop_UIManager::UpFillBarAmount() {
  if (!Fill(*hitFillBarImage, hitFillbarFilledAmount_)) return false;
  game->GetCurrentLevelManager().OnFillBarFilled();
  return true;
}

void StreetCop_UIManager::ShowContrabandBar(const std::string& itemName) {
  holderContraband->SetActive(true);
  for (const Handle<Label>& label : contrabandNameTexts) {
    label->SetText(itemName);
    label->color = game->camController->GetCriminal() ? kGuiltyItem : kInnocentItem;
  }
}

void StreetCop_UIManager::HideContrabandBar() {
  holderContraband->SetActive(false);
  contrabandFillBarImage->fillAmount = contrabandBarFilledAmount_ = 0;
}

bool StreetCop_UIManager::UpContrabandFillBar() {
  if (!Fill(*contrabandFillBarImage, contrabandBarFilledAmount_)) return false;
  game->camController->OnContrabandBarFilled();
  SoundManager::Play(WhichSound::FindItem);
  return true;
}

void StreetCop_UIManager::SetSelections(bool isActive) {
  selectionsHolder->SetActive(isActive);
  if (isActive) ++conversCount_;
}

void StreetCop_UIManager::SetSearchContrabandSelections() { contrabandSelections->SetActive(true); }

void StreetCop_UIManager::CloseCheck() {
  SetSelections(false);
  contrabandSelections->SetActive(false);
  holderVideoUI->SetActive(false);
  idCartController->CloseIDCard();
  dialogController->SetConversationHolder(false);
}

void StreetCop_UIManager::OpenTalk() {
  idCartController->CloseIDCard();
  dialogController->SetConversationHolder(true);
  game->camController->OnOpenTalk();
}

void StreetCop_UIManager::Button_OnOpenTalk() {
  SetSelections(false);
  OpenTalk();
  GameManager::PlayButtonClick();
}

// Neither this suspect nor one whose video is declined gets a selection panel, so each takes its slot itself.
void StreetCop_UIManager::SetRemainingVipTalk() {
  ++conversCount_;
  OpenTalk();
}

void StreetCop_UIManager::Button_OnPressedNOVideo() {
  ++conversCount_;
  game->OnLetGoPressed();
  game->vidIcon->GetNode().SetActive(false);
}

void StreetCop_UIManager::SetVipUI(Action action) {
  holderVideoUI->SetActive(true);
  openVideoPanelAction_ = std::move(action);
}

void StreetCop_UIManager::Button_OnPressedWatchVideo() {
  report::AdContext(report::AdReason::VipTalk);
  AdManager::ShowRewarded([self = Handle(this)](const RewardedResponse& response) {
    if (self && response.isRewardedCompleted) self->OnVideoWatched();
  });
  game->vidIcon->GetNode().SetActive(false);
}

void StreetCop_UIManager::OnVideoWatched() {
  if (!holderVideoUI->IsActiveSelf()) return;
  holderVideoUI->SetActive(false);
  openVideoPanelAction_();
}

void StreetCop_UIManager::SetDragDirTutorial(bool shown, SwiperDir dir) {
  dragTutorialHolder->SetActive(shown);
  for (const auto& [arrowDir, arrow] : dragDirArrows) arrow->SetActive(arrowDir == dir);
}

void StreetCop_UIManager::Button_OnArrestPressed() {
  CamController& camera = *game->camController;
  camera.OnRemainingArrestButtonsPressed();
  CloseCheck();
  SetHitRadar(false);
  RecordDecision(camera.GetCriminal(), WhichSound::MaleNo);
  if (camera.SetToArrest()) game->charControllerRef->OnArrest();
}

void StreetCop_UIManager::OnLetGO() {
  RecordDecision(!game->camController->GetCriminal(), WhichSound::BadLaugh);
}

void StreetCop_UIManager::RecordDecision(bool right, WhichSound soundWhenWrong) {
  conversData_.at(conversCount_) = right;
  if (!right) SoundManager::PlayRandom(soundWhenWrong);
  GameManager::instance->ShowRadioFeedback(right ? RadioFeedback::Positive : RadioFeedback::Negative);
  decided.Fire(conversCount_, right);
}

float StreetCop_UIManager::GetSuccessAmount() const {
  if (DataModel::StreetCopLevelData == 0) report::StreetCopSpecial(conversCount_ >= 0);
  return ScoreOf(conversData_);
}

}  // namespace kestrow::CopPatrol
