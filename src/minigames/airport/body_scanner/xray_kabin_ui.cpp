/*
 * Turns the player's taps into the outcome for the passenger in the cabin. A release or a quiet
 * arrest passes through the ad gate, reports to the controller, starts the walk out and ends in
 * `CheckEnding`; an arrest that is resisted goes to `Resist` instead, where a tool is chosen and
 * the fight answers through `OnArrestFinish` or `OnFightLost`. The men manager holds whose turn it
 * is, and knives, cuffs and bodies are looked up through it, so whatever concerns the current
 * passenger has to be done before `CheckEnding` moves on.
 */
#include "minigames/airport/body_scanner/xray_kabin_ui.h"

#include "art/people/figure.h"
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
// These matter only for the last passenger, since `CheckEnding` drops the duration while others
// are still to come.
constexpr float kPassengerGone = 2, kFightDone = 4;

}  // namespace

// Stops a pending end panel first, or it could open over the restarted level. The cuffs are hidden
// here because an arrest switches them on and nothing else in this class switches them off.
void XrayKabinUI::Reset() {
  endPanelCor_.Stop();
  adGate_.Reset();
  fighting_ = false;
  const CabinScreenParts& screen = settings.screen;
  for (const Handle<Node>& panel : {screen.ilkKararBtns, screen.suspectTutorial, screen.endGamePanel,
                                    screen.suspectBtns, screen.surrenderObj})
    panel->SetActive(false);
  for (const Handle<Node>& cuffs : settings.kelepces) cuffs->SetActive(false);
  for (const Handle<Node>& stuff : settings.AllArrestStuffs) stuff->SetActive(false);
  screen.tazerVidObj->SetActive(!LevelSkeleton::GetButtonState(DailyReward::RewardType::Tazer));
  screen.pepperVidObj->SetActive(!LevelSkeleton::GetButtonState(DailyReward::RewardType::PepperGas));
}

void XrayKabinUI::OnSearchButtonClick() {
  if (LevelSkeleton::IsCaptainSpeaking()) return;
  LevelSkeleton::ButtonClick();
  // The decision panel stays up after the toast, so Release and Arrest can still be chosen.
  if (settings.menManager->TotalFoundItemCount() <= 0) return LevelSkeleton::Toast(kTextNothingToSearch);
  settings.screen.ilkKararBtns->SetActive(false);
  settings.menManager->PassTheSearchPos();
}

// Changes only the colours: a greyed button still takes clicks, and `OnSearchButtonClick` does the
// refusing.
void XrayKabinUI::SetSearchButtonState(bool state) {
  const CabinScreenParts& screen = settings.screen;
  const Color color = state ? screen.activeColor : screen.passiveColor;
  screen.searchTxt->color = screen.searchIconImg->color = screen.searchBackImg->color = color;
}

void XrayKabinUI::ShowAnalyzePanel(int totalFoundItemCount) {
  selectedMan_ = settings.menManager->CurrentMenAnimator();
  selectedMan_->ResetTrigger("bicak_sallama");
  selectedMan_->SetBool("yalvar", false);
  endPanelCor_ = StartRoutine(ShowEndPanel(totalFoundItemCount));
}

Routine XrayKabinUI::ShowEndPanel(int total) {
  co_await Seconds(kEndPanelAfter);
  const ItemGroup& group = settings.menManager->CurrentGroup();
  const CabinScreenParts& screen = settings.screen;
  bool logged = false;
  // Runs over the slots rather than the finds, so that slots left from a fuller list are hidden:
  // with three slots and a total of 2, slots 0 and 1 are filled and slot 2 is switched off. The
  // total must not exceed the group's item types, or `at` throws.
  for (int i = 0; i < std::ssize(screen.foundItemImgs); ++i) {
    const bool shown = i < total;
    screen.foundItemImgs[i]->GetNode().Parent()->SetActive(shown);
    if (!shown) continue;
    const Item& item = settings.kabinController->GetItem(group.itemTypes.at(i));
    screen.foundItemBackImgs[i]->color = item.isHarmful ? screen.harmfulBack : screen.harmlessBack;
    screen.foundItemImgs[i]->sprite = settings.kabinController->GetItemPicture(item.itemType);
    screen.foundItemTxts[i]->SetText(Localizator::Localize(item.localID, ""));
    // `std::exchange` gives back the old flag, so the first harmful item logs the quest and a
    // second one finds it already true. Harmless items never reach the exchange.
    if (item.isHarmful && !std::exchange(logged, true)) LogQuest(QuestEnum::QuestID_20);
  }
  screen.endGamePanel->SetActive(true);
}

// Release and arrest share this one path, with the step to run passed as a member pointer.
void XrayKabinUI::Decide(void (XrayKabinUI::*decision)()) {
  adGate_.Decide(
      [self = Handle(this), decision] {
        // The gate may call back later, so the handle is checked in case the screen has gone by
        // then.
        if (self) ((*self).*decision)();
      },
      [this] { HideDecisions(); });
}

void XrayKabinUI::HideDecisions() {
  settings.screen.ilkKararBtns->SetActive(false);
  settings.screen.endGamePanel->SetActive(false);
}

void XrayKabinUI::OnReleaseButtonClick() {
  if (LevelSkeleton::IsCaptainSpeaking()) return;
  LevelSkeleton::ButtonClick();
  Decide(&XrayKabinUI::OnCabinRelease);
}

void XrayKabinUI::OnCabinRelease() {
  settings.kabinController->Released();
  HideDecisions();
  // The walk starts before `CheckEnding`, which may make the next passenger the current one.
  settings.menManager->StartMenGo("walk");
  CheckEnding(kPassengerGone);
}

void XrayKabinUI::OnArrestButtonClick() {
  if (LevelSkeleton::IsCaptainSpeaking()) return;
  LevelSkeleton::ButtonClick();
  settings.menManager->settings.rayTablet->SetActive(false);
  // Both conditions are needed for a fight: a resister who carries nothing harmful is handcuffed
  // through `Decide` like anyone else.
  if (settings.kabinController->SelectedResisterPattern() && settings.kabinController->hasHarmful()) {
    adGate_.Skip([this] { Resist(); });
  } else {
    Decide(&XrayKabinUI::OnCabinArrest);
  }
  // Needed for the fight above all, as `Resist` does not hide the decision panels itself.
  HideDecisions();
}

// Knives and cuffs are listed by the pool's index, so they are found by `WhichMen`, not by
// `MenSira`, which counts turns in the level.
Node& XrayKabinUI::CurrentKnife() const {
  return *settings.menManager->settings.knives.at(settings.menManager->WhichMen());
}

Node& XrayKabinUI::CurrentCuffs() const { return *settings.kelepces.at(settings.menManager->WhichMen()); }

void XrayKabinUI::Resist() {
  fighting_ = true;
  XrayKabinMenManager& men = *settings.menManager;
  // The tools are later aimed at this animator, so it has to be set before their buttons appear.
  selectedMan_ = men.CurrentMenAnimator();
  selectedMan_->Play("bicak");
  CurrentKnife().SetActive(true);
  tween::RotateLocal(men.CurrentBody(), {0, kResistTurn, 0}, kResistSeconds);
  men.MoveCamera(men.settings.camResistPos, kResistSeconds);
  tween::RotateLocal(*men.settings.camTra, men.settings.camResistRot, kResistSeconds);
  settings.screen.suspectTutorial->SetActive(true);
  // The turn and the camera take 0.75 seconds, which leaves the tutorial about 1.25 seconds in the
  // settled view before the tools replace it.
  After(kToolsAfter, [this] {
    settings.screen.suspectBtns->SetActive(true);
    settings.screen.suspectTutorial->SetActive(false);
  });
}

void XrayKabinUI::OnCabinArrest() {
  SoundManager::Play(WhichSound::Kelepce);
  CurrentCuffs().SetActive(true);
  settings.kabinController->Arrested();
  settings.menManager->StartMenGo("kelepce");
  CheckEnding(kPassengerGone);
}

// Hiding the buttons first keeps a second tool from being picked during the fight. The tool's node
// is already active when the callers run its `Init`.
void XrayKabinUI::StartTool(Node& tool) {
  settings.screen.suspectBtns->SetActive(false);
  tool.SetActive(true);
}

void XrayKabinUI::OnBatonClick() {
  LevelSkeleton::ButtonClick();
  StartTool(settings.batonManager->GetNode());
  settings.batonManager->Init(*selectedMan_);
}

// A paid tool starts once its ad has been watched, or at once while the day's free one lasts; its video sign
// comes back either way, as the free one is spent.
template <class Tool>
void XrayKabinUI::OfferTool(const RewardedTool& offer, Handle<Tool> tool, Node& videoSign) {
  LevelSkeleton::ButtonClick();
  OfferRewardedTool(offer, [self = Handle(this), tool] {
    // An ad can outlast the scene, so both the screen and the tool are checked before use.
    if (!self || !tool) return;
    self->StartTool(tool->GetNode());
    tool->Init(*self->selectedMan_);
  });
  videoSign.SetActive(true);
}

void XrayKabinUI::OnTazerGunClick() {
  OfferTool(kTazerOffer, settings.tazerManager, *settings.screen.tazerVidObj);
}

void XrayKabinUI::OnPepperGasClick() {
  OfferTool(kPepperGasOffer, settings.pepperGasManager, *settings.screen.pepperVidObj);
}

void XrayKabinUI::OnArrestFinish() {
  fighting_ = false;
  settings.kabinController->Subdued();
  // Only passengers on the wanted board carry this component; for the others the lookup gives null
  // and no capture is reported.
  if (const auto* wanted = settings.menManager->CurrentBody().Get<XrayKabinWanted>())
    LevelSkeleton::Captured(wanted->wantedPerson);
  if (settings.tazerManager->GetNode().IsActive())
    settings.tazerManager->HitEffect().GetNode().SetActive(false);
  settings.screen.surrenderObj->SetActive(true);
  After(kSurrenderShownFor, [this] { settings.screen.surrenderObj->SetActive(false); });
  SoundManager::Play(WhichSound::Kelepce);
  PutAwayKnife(CurrentKnife());
  CurrentCuffs().SetActive(true);
  settings.menManager->StartMenGo("kelepce");
  settings.menManager->CameraToRay(kAfterFightCameraBack);
  CheckEnding(kFightDone);
}

// A knife that he dropped as he gave up lies at his feet while the camera draws back; one still in his hand
// goes as the cuffs go on.
void XrayKabinUI::PutAwayKnife(Node& knife) {
  // The hierarchy tells the two cases apart: a knife still below a `Figure` is in the hand, so a
  // dropped one must have been moved out from under the body.
  if (knife.FindUpwards<Figure>()) {
    knife.SetActive(false);
    return;
  }
  // Holds this very knife, since `CurrentKnife` may mean the next passenger's once the delay is
  // over.
  After(kSurrenderShownFor, [knife = Handle(knife)] {
    if (knife) knife->SetActive(false);
  });
}

// Skips `CheckEnding`, so a lost fight brings in nobody else.
void XrayKabinUI::OnFightLost() {
  fighting_ = false;
  settings.kabinController->Lose();
}

void XrayKabinUI::CheckEnding(float duration) {
  // Turns count from 0 and a level has three passengers: after turns 0 and 1 the next one comes,
  // after turn 2 the level is won.
  if (settings.menManager->MenSira() > 1) return settings.kabinController->Win(duration);
  settings.menManager->NextMen();
}

}  // namespace kestrow::XrayKabin
