#include "minigames/border/border_check/border_ui.h"

#include "core/localization/localizator.h"
#include "core/util/sound/sound_manager.h"
#include "engine/math/random.h"
#include "engine/tween/tweens.h"
#include "minigames/border/border_check/border_car_manager.h"
#include "minigames/border/border_check/border_check_controller.h"
#include "minigames/border/border_check/mal_manager.h"
#include "minigames/common/arrest/baton_manager.h"
#include "minigames/common/arrest/pepper_gas_manager.h"
#include "minigames/common/arrest/tazer_manager.h"
#include "minigames/common/arrest/tool_offer.h"

namespace kestrow::BorderCheck {
namespace {

/// Opens the size and colour of the goods' name, which the analysis closes.
constexpr int kTextFoundPrefix = 124;
constexpr int kTextLitres = 699, kTextPerson = 706;
constexpr float kDecisionAfter = 2;
const Vec3 kDriverAt{-0.52f, 0, -6.56f};
const Vec3 kDriverTurn{0, 90, 0};
const Vec3 kLedTo{1.81f, 0, -4.21f};
const Vec3 kLedTurn{0, 70, 0};
constexpr float kLedSeconds = 7, kLedTurnSeconds = 0.5f;
constexpr float kResistTurn = 50, kResistSeconds = 0.75f, kToolsAfter = 2;
constexpr float kWinAfterVerdict = 2, kWinAfterFight = 4;

}  // namespace

std::string BorderUI::ItemName(FoundItemType type) {
  static constexpr int kNames[kFoundItemTypeCount] = {261, 700, 698, 702, 701, 703, 707, 704, 705};
  return Localizator::Localize(kNames[static_cast<int>(type)], "");
}

// A number and its word are put in the language's order of reading; the words are written for the only
// amounts that they follow, 10 to 40 litres and one person.
std::string BorderUI::AmountText(FoundItemType type, int pieces) {
  const auto tens = [] { return std::to_string(10 * Random().Range(1, 5)); };
  switch (type) {
    case FoundItemType::BottleWater:
      return Localizator::Sentence({tens(), " ", Localizator::Localize(kTextLitres, "")});
    case FoundItemType::Money: return "$" + tens() + "M";
    case FoundItemType::Multeci:
      return Localizator::Sentence({"1", " ", Localizator::Localize(kTextPerson, "")});
    default: return "x" + std::to_string(pieces);
  }
}

void BorderUI::OnEnable() {
  if (!endGamePanel) return;  // Still being wired: there is nothing to hide yet.
  _endPanelCor.Stop();
  for (const Handle<Node>& panel : {endGamePanel, kelepce, analyzePanel, surrenderObj})
    panel->SetActive(false);
  for (const Handle<Animator>& man : mans) man->GetNode().SetActive(false);
  for (const Handle<Node>& stuff : AllArrestStuffs) stuff->SetActive(false);
  tazerVidObj->SetActive(!LevelSkeleton::GetButtonState(DailyReward::RewardType::Tazer));
  pepperVidObj->SetActive(!LevelSkeleton::GetButtonState(DailyReward::RewardType::PepperGas));
  detectorVidObj->SetActive(!LevelSkeleton::GetButtonState(DailyReward::RewardType::Detector));
  dogVidObj->SetActive(!LevelSkeleton::GetButtonState(DailyReward::RewardType::DogSearch));
}

void BorderUI::ShowAnalyzePanel() {
  const int i = VariantIndex(std::ssize(mans), checkController->BorderCheckNumber());
  _selectedMan = mans.at(i);
  _selectedKnife = knifes.at(i);
  _selectedRig = rigs.at(i);
  Node& body = *_selectedMan->GetNode().Parent();
  body.SetLocalPosition(kDriverAt);
  body.SetLocalEuler(kDriverTurn);
  _selectedMan->ResetTrigger("bicak_sallama");
  _selectedMan->SetBool("yalvar", false);

  analyzePanel->SetActive(true);
  const FoundItem& item = checkController->checkStage().item;
  foundItemText->SetText(Localizator::Localize(kTextFoundPrefix, "") + ItemName(item.itemType) +
                         "</color></size>");
  foundItemAmountText->SetText(AmountText(item.itemType, malManager->TotalMalNumber()));
  foundItemImg->sprite = checkController->checkStage().sprite;

  _selectedMan->GetNode().SetActive(true);
  _selectedKnife->SetActive(false);
  _selectedRig->weight = 0;
  _selectedMan->GetNode().SetLocalEuler({});
  _endPanelCor = After(kDecisionAfter, [this] {
    analyzePanel->SetActive(false);
    ShowEndPanel();
  });
}

void BorderUI::OnReleaseButtonClick() {
  LevelSkeleton::ButtonClick();
  _selectedMan->Play("happy");
  verdictGiven.Fire(false);
  if (checkController->checkStage().item.isHarmful) {
    checkController->Lose();
  } else {
    checkController->Win(kWinAfterVerdict);
  }
  endGamePanel->SetActive(false);
}

void BorderUI::OnArrestButtonClick() {
  LevelSkeleton::ButtonClick();
  const bool harmful = checkController->checkStage().item.isHarmful;
  if (checkController->SelectedResisterPattern() && harmful) {
    Resist();
  } else {
    LeadAway();
    if (harmful) {
      checkController->Win(kWinAfterVerdict);
    } else {
      checkController->Lose();
    }
  }
  endGamePanel->SetActive(false);
}

void BorderUI::Resist() {
  carManager->settings.dailyQuotaObj->SetActive(false);
  suspectObj->SetActive(true);
  _selectedMan->Play("bicak");
  SoundManager::Play(WhichSound::MaleBicak);
  _selectedMan->GetNode().SetLocalEuler({0, kResistTurn, 0});
  _selectedKnife->SetActive(true);
  tween::MoveLocal(*cam, resistCamPos, kResistSeconds);
  tween::RotateLocal(*cam, resistCamRot, kResistSeconds);
  After(kToolsAfter, [this] {
    suspectObj->SetActive(false);
    suspectBtns->SetActive(true);
  });
}

void BorderUI::LeadAway() {
  SoundManager::Play(WhichSound::Kelepce);
  Node& body = *_selectedMan->GetNode().Parent();
  tween::MoveLocal(body, kLedTo, kLedSeconds).SetEase(Ease::Linear);
  tween::RotateLocal(body, kLedTurn, kLedTurnSeconds).SetEase(Ease::Linear);
  _selectedMan->Play("sadwalk");
  _selectedRig->weight = 1;
  kelepce->SetActive(true);
  verdictGiven.Fire(true);
}

void BorderUI::StartTool(Node& tool) {
  suspectBtns->SetActive(false);
  tool.SetActive(true);
}

void BorderUI::OnBatonClick() {
  LevelSkeleton::ButtonClick();
  StartTool(batonManager->GetNode());
  batonManager->Init(*_selectedMan);
}

void BorderUI::OnTazerGunClick() {
  LevelSkeleton::ButtonClick();
  OfferRewardedTool(kTazerOffer, [self = Handle(this)] {
    if (!self) return;
    self->StartTool(self->tazerManager->GetNode());
    self->tazerManager->Init(*self->_selectedMan);
  });
  tazerVidObj->SetActive(true);
}

void BorderUI::OnPepperGasClick() {
  LevelSkeleton::ButtonClick();
  OfferRewardedTool(kPepperGasOffer, [self = Handle(this)] {
    if (!self) return;
    self->StartTool(self->pepperGasManager->GetNode());
    self->pepperGasManager->Init(*self->_selectedMan);
  });
  pepperVidObj->SetActive(true);
}

void BorderUI::OnArrestFinish() {
  LevelSkeleton::Radio(RadioFeedback::Positive);
  surrenderObj->SetActive(true);
  verdictGiven.Fire(true);
  checkController->Win(kWinAfterFight);
}

void BorderUI::OnFightLost() { checkController->Lose(FailNewsTitle::Injury); }

}  // namespace kestrow::BorderCheck
