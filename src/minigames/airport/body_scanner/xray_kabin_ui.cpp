#include "minigames/airport/body_scanner/xray_kabin_ui.h"

#include "core/localization/localizator.h"
#include "core/util/sound/sound_manager.h"
#include "engine/tween/tweens.h"
#include "minigames/airport/body_scanner/xray_kabin_controller.h"
#include "minigames/airport/body_scanner/xray_kabin_men_manager.h"
#include "minigames/common/arrest/baton_manager.h"
#include "minigames/common/arrest/pepper_gas_manager.h"
#include "minigames/common/arrest/tazer_manager.h"
#include "minigames/common/arrest/tool_offer.h"
#include "shell/needs/quests.h"

namespace kestrow::XrayKabin {
namespace {

constexpr int kTextNothingToSearch = 749;
constexpr float kEndPanelAfter = 2;
constexpr float kResistTurn = 50, kResistSeconds = 0.75f, kToolsAfter = 2;
constexpr float kSurrenderShownFor = 1, kAfterFightCameraBack = 1;
constexpr float kPassengerGone = 2, kFightDone = 4;

}  // namespace

void XrayKabinUI::Reset() {
  endPanelCor_.Stop();
  adGate_.Reset();
  fighting_ = false;
  for (const Handle<Node>& panel : {ilkKararBtns, suspectTutorial, endGamePanel, suspectBtns, surrenderObj})
    panel->SetActive(false);
  for (const Handle<Node>& cuffs : kelepces) cuffs->SetActive(false);
  for (const Handle<Node>& stuff : AllArrestStuffs) stuff->SetActive(false);
  tazerVidObj->SetActive(!LevelSkeleton::GetButtonState(DailyReward::RewardType::Tazer));
  pepperVidObj->SetActive(!LevelSkeleton::GetButtonState(DailyReward::RewardType::PepperGas));
}

void XrayKabinUI::OnSearchButtonClick() {
  if (LevelSkeleton::IsCaptainSpeaking()) return;
  LevelSkeleton::ButtonClick();
  if (menManager->TotalFoundItemCount() <= 0) return LevelSkeleton::Toast(kTextNothingToSearch);
  ilkKararBtns->SetActive(false);
  menManager->PassTheSearchPos();
}

void XrayKabinUI::SetSearchButtonState(bool state) {
  const Color color = state ? activeColor : passiveColor;
  searchTxt->color = searchIconImg->color = searchBackImg->color = color;
}

void XrayKabinUI::ShowAnalyzePanel(int totalFoundItemCount) {
  selectedMan_ = menManager->CurrentMenAnimator();
  selectedMan_->ResetTrigger("bicak_sallama");
  selectedMan_->SetBool("yalvar", false);
  endPanelCor_ = StartRoutine(ShowEndPanel(totalFoundItemCount));
}

Routine XrayKabinUI::ShowEndPanel(int total) {
  co_await Seconds(kEndPanelAfter);
  const ItemGroup& group = menManager->CurrentGroup();
  bool logged = false;
  for (int i = 0; i < std::ssize(foundItemImgs); ++i) {
    const bool shown = i < total;
    foundItemImgs[i]->GetNode().Parent()->SetActive(shown);
    if (!shown) continue;
    const Item& item = kabinController->GetItem(group.itemTypes.at(i));
    foundItemBackImgs[i]->color = item.isHarmful ? harmfulBack : harmlessBack;
    foundItemImgs[i]->sprite = kabinController->GetItemPicture(item.itemType);
    foundItemTxts[i]->SetText(Localizator::Localize(item.localID, ""));
    if (item.isHarmful && !std::exchange(logged, true)) LogQuest(QuestEnum::QuestID_20);
  }
  endGamePanel->SetActive(true);
}

void XrayKabinUI::Decide(void (XrayKabinUI::*decision)()) {
  adGate_.Decide(
      [self = Handle(this), decision] {
        if (self) ((*self).*decision)();
      },
      [this] { HideDecisions(); });
}

void XrayKabinUI::HideDecisions() {
  ilkKararBtns->SetActive(false);
  endGamePanel->SetActive(false);
}

void XrayKabinUI::OnReleaseButtonClick() {
  if (LevelSkeleton::IsCaptainSpeaking()) return;
  LevelSkeleton::ButtonClick();
  Decide(&XrayKabinUI::OnCabinRelease);
}

void XrayKabinUI::OnCabinRelease() {
  kabinController->Decide(!kabinController->hasHarmful());
  HideDecisions();
  menManager->StartMenGo("walk");
  CheckEnding(kPassengerGone);
}

void XrayKabinUI::OnArrestButtonClick() {
  if (LevelSkeleton::IsCaptainSpeaking()) return;
  LevelSkeleton::ButtonClick();
  menManager->rayTablet->SetActive(false);
  if (kabinController->SelectedResisterPattern() && kabinController->hasHarmful()) {
    adGate_.Skip([this] { Resist(); });
  } else {
    Decide(&XrayKabinUI::OnCabinArrest);
  }
  HideDecisions();
}

void XrayKabinUI::Resist() {
  fighting_ = true;
  selectedMan_ = menManager->CurrentMenAnimator();
  selectedMan_->Play("bicak");
  menManager->knives.at(menManager->WhichMen())->SetActive(true);
  tween::RotateLocal(menManager->CurrentBody(), {0, kResistTurn, 0}, kResistSeconds);
  menManager->MoveCamera(menManager->camResistPos, kResistSeconds);
  tween::RotateLocal(*menManager->camTra, menManager->camResistRot, kResistSeconds);
  suspectTutorial->SetActive(true);
  After(kToolsAfter, [this] {
    suspectBtns->SetActive(true);
    suspectTutorial->SetActive(false);
  });
}

void XrayKabinUI::OnCabinArrest() {
  SoundManager::Play(WhichSound::Kelepce);
  kelepces.at(menManager->WhichMen())->SetActive(true);
  kabinController->Decide(kabinController->hasHarmful());
  menManager->StartMenGo("kelepce");
  CheckEnding(kPassengerGone);
}

void XrayKabinUI::StartTool(Node& tool) {
  suspectBtns->SetActive(false);
  tool.SetActive(true);
}

void XrayKabinUI::OnBatonClick() {
  LevelSkeleton::ButtonClick();
  StartTool(batonManager->GetNode());
  batonManager->Init(*selectedMan_);
}

void XrayKabinUI::OnTazerGunClick() {
  LevelSkeleton::ButtonClick();
  OfferRewardedTool(kTazerOffer, [self = Handle(this)] {
    if (!self) return;
    self->StartTool(self->tazerManager->GetNode());
    self->tazerManager->Init(*self->selectedMan_);
  });
  tazerVidObj->SetActive(true);
}

void XrayKabinUI::OnPepperGasClick() {
  LevelSkeleton::ButtonClick();
  OfferRewardedTool(kPepperGasOffer, [self = Handle(this)] {
    if (!self) return;
    self->StartTool(self->pepperGasManager->GetNode());
    self->pepperGasManager->Init(*self->selectedMan_);
  });
  pepperVidObj->SetActive(true);
}

void XrayKabinUI::OnArrestFinish() {
  fighting_ = false;
  kabinController->Decide(true);
  if (const auto* wanted = menManager->CurrentBody().Get<XrayKabinWanted>())
    LevelSkeleton::Captured(wanted->wantedPerson);
  if (tazerManager->GetNode().IsActive()) tazerManager->HitEffect().GetNode().SetActive(false);
  surrenderObj->SetActive(true);
  After(kSurrenderShownFor, [this] { surrenderObj->SetActive(false); });
  SoundManager::Play(WhichSound::Kelepce);
  menManager->knives.at(menManager->WhichMen())->SetActive(false);
  kelepces.at(menManager->WhichMen())->SetActive(true);
  menManager->StartMenGo("kelepce");
  menManager->CameraToRay(kAfterFightCameraBack);
  CheckEnding(kFightDone);
}

void XrayKabinUI::OnFightLost() {
  fighting_ = false;
  kabinController->Lose();
}

void XrayKabinUI::CheckEnding(float duration) {
  if (menManager->MenSira() > 1) return kabinController->Win(duration);
  menManager->NextMen();
}

}  // namespace kestrow::XrayKabin
