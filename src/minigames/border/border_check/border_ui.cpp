/*
 * Runs the end of a search, from the analysis of the goods to the verdict on the driver.
 * ShowAnalyzePanel picks the driver and, after a pause, gives way to the choice between release
 * and arrest. Either can end the level at once through the controller, but a harmful driver whose
 * pattern says so resists, and the level then waits for OnArrestFinish or OnFightLost. The chosen
 * man, knife and rig are kept in members that the later steps use, so ShowAnalyzePanel must run
 * before any button is handled.
 */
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
// Seconds for which the analysis stays up before the choice appears.
constexpr float kDecisionAfter = 2;
// Poses of the driver's parent node, in its local space; the driver's own node is turned
// separately, when resisting.
const Vec3 kDriverAt{-0.52f, 0, -6.56f};
const Vec3 kDriverTurn{0, 90, 0};
const Vec3 kLedTo{1.81f, 0, -4.21f};
const Vec3 kLedTurn{0, 70, 0};
constexpr float kLedSeconds = 7, kLedTurnSeconds = 0.5f;
constexpr float kResistTurn = 50, kResistSeconds = 0.75f, kToolsAfter = 2;
constexpr float kWinAfterVerdict = 2, kWinAfterFight = 4;

}  // namespace

std::string BorderUI::ItemName(FoundItemType type) {
  // Indexed by the enum's value, so the order must follow FoundItemType: Diamond is 4 and takes
  // 701. A new kind of goods needs its entry at the same position.
  static constexpr int kNames[kFoundItemTypeCount] = {261, 700, 698, 702, 701, 703, 707, 704, 705};
  return Localizator::Localize(kNames[static_cast<int>(type)], "");
}

// A number and its word are put in the language's order of reading; the words are written for the only
// amounts that they follow, 10 to 40 litres and one person.
std::string BorderUI::AmountText(FoundItemType type, int pieces) {
  // The upper bound is left out, so the draw is 1 to 4. Water and money thus show an amount drawn
  // anew at each call, whatever the count of pieces.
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
  if (!settings.endGamePanel) return;  // Still being wired: there is nothing to hide yet.
  // A pause left from an earlier analysis would otherwise open the choice over the screen that has
  // just been reset.
  _endPanelCor.Stop();
  for (const Handle<Node>& panel :
       {settings.endGamePanel, settings.kelepce, settings.analyzePanel, settings.surrenderObj})
    panel->SetActive(false);
  for (const Handle<Animator>& man : settings.mans) man->GetNode().SetActive(false);
  for (const Handle<Node>& stuff : settings.AllArrestStuffs) stuff->SetActive(false);
  settings.tazerVidObj->SetActive(!LevelSkeleton::GetButtonState(DailyReward::RewardType::Tazer));
  settings.pepperVidObj->SetActive(!LevelSkeleton::GetButtonState(DailyReward::RewardType::PepperGas));
  settings.detectorVidObj->SetActive(!LevelSkeleton::GetButtonState(DailyReward::RewardType::Detector));
  settings.dogVidObj->SetActive(!LevelSkeleton::GetButtonState(DailyReward::RewardType::DogSearch));
}

void BorderUI::ShowAnalyzePanel() {
  // One index serves three lists, so mans, knifes and rigs must run in the same order; at() throws
  // if one of them is too short.
  const int i = settings.checkController->DriverIndex(std::ssize(settings.mans));
  _selectedMan = settings.mans.at(i);
  _selectedKnife = settings.knifes.at(i);
  _selectedRig = settings.rigs.at(i);
  // The parent is placed, as it is what LeadAway walks off; this brings back a driver who was led
  // away before.
  Node& body = *_selectedMan->GetNode().Parent();
  body.SetLocalPosition(kDriverAt);
  body.SetLocalEuler(kDriverTurn);
  _selectedMan->ResetTrigger("bicak_sallama");
  _selectedMan->SetBool("yalvar", false);

  settings.analyzePanel->SetActive(true);
  const FoundItem& item = settings.checkController->checkStage().item;
  // The closing tags pair with those opened in the localised prefix, so each translation of it
  // must open both, colour last.
  settings.foundItemText->SetText(Localizator::Localize(kTextFoundPrefix, "") + ItemName(item.itemType) +
                                  "</color></size>");
  settings.foundItemAmountText->SetText(AmountText(item.itemType, settings.malManager->TotalMalNumber()));
  settings.foundItemImg->sprite = settings.checkController->checkStage().sprite;

  _selectedMan->GetNode().SetActive(true);
  // This and the next two lines undo what an earlier arrest may have left on the same model: the
  // knife shown and the turn of 50 degrees from Resist, and the rig's weight of 1 from LeadAway.
  _selectedKnife->SetActive(false);
  _selectedRig->weight = 0;
  _selectedMan->GetNode().SetLocalEuler({});
  // Kept in a member so that OnEnable can stop it.
  _endPanelCor = After(kDecisionAfter, [this] {
    settings.analyzePanel->SetActive(false);
    ShowEndPanel();
  });
}

void BorderUI::OnReleaseButtonClick() {
  LevelSkeleton::ButtonClick();
  _selectedMan->Play("happy");
  // False stands for a driver let go and true for one arrested; listeners hear it before the level
  // is won or lost.
  verdictGiven.Fire(false);
  if (settings.checkController->checkStage().item.isHarmful) {
    settings.checkController->Lose();
  } else {
    settings.checkController->Win(kWinAfterVerdict);
  }
  settings.endGamePanel->SetActive(false);
}

void BorderUI::OnArrestButtonClick() {
  LevelSkeleton::ButtonClick();
  const bool harmful = settings.checkController->checkStage().item.isHarmful;
  // Both conditions are needed: a harmless driver is led away without a fight even when the
  // pattern says resist, and the arrest loses the level.
  if (settings.checkController->SelectedResisterPattern() && harmful) {
    // No verdict is fired and no result given yet; both wait for the fight.
    Resist();
  } else {
    LeadAway();
    if (harmful) {
      settings.checkController->Win(kWinAfterVerdict);
    } else {
      settings.checkController->Lose();
    }
  }
  settings.endGamePanel->SetActive(false);
}

void BorderUI::Resist() {
  settings.carManager->settings.dailyQuotaObj->SetActive(false);
  settings.suspectObj->SetActive(true);
  _selectedMan->Play("bicak");
  SoundManager::Play(WhichSound::MaleBicak);
  _selectedMan->GetNode().SetLocalEuler({0, kResistTurn, 0});
  _selectedKnife->SetActive(true);
  tween::MoveLocal(*settings.cam, settings.resistCamPos, kResistSeconds);
  tween::RotateLocal(*settings.cam, settings.resistCamRot, kResistSeconds);
  // The camera's move takes 0.75 seconds, so it has come to rest well before the tools appear at
  // 2.
  After(kToolsAfter, [this] {
    settings.suspectObj->SetActive(false);
    settings.suspectBtns->SetActive(true);
  });
}

void BorderUI::LeadAway() {
  SoundManager::Play(WhichSound::Kelepce);
  Node& body = *_selectedMan->GetNode().Parent();
  tween::MoveLocal(body, kLedTo, kLedSeconds).SetEase(Ease::Linear);
  // The turn is over in the first half second of the seven-second walk, so the driver slides off
  // almost at once in the direction faced.
  tween::RotateLocal(body, kLedTurn, kLedTurnSeconds).SetEase(Ease::Linear);
  _selectedMan->Play("sadwalk");
  _selectedRig->weight = 1;
  settings.kelepce->SetActive(true);
  // Fired here for both outcomes of a peaceful arrest, so OnArrestButtonClick does not fire it
  // again.
  verdictGiven.Fire(true);
}

void BorderUI::StartTool(Node& tool) {
  // Takes the whole choice away, so a second tool cannot be started from it during the fight.
  settings.suspectBtns->SetActive(false);
  tool.SetActive(true);
}

void BorderUI::OnBatonClick() {
  LevelSkeleton::ButtonClick();
  // The tool's node is switched on before Init, and the paid tools below keep the same order.
  StartTool(settings.batonManager->GetNode());
  settings.batonManager->Init(*_selectedMan);
}

void BorderUI::OnTazerGunClick() {
  LevelSkeleton::ButtonClick();
  // The tool starts in the callback, not on the click. The callback may outlive this screen, so it
  // holds a handle and checks it first.
  OfferRewardedTool(kTazerOffer, [self = Handle(this)] {
    if (!self) return;
    self->StartTool(self->settings.tazerManager->GetNode());
    self->settings.tazerManager->Init(*self->_selectedMan);
  });
  // Stands outside the callback, so the mark is shown whether or not the tool is granted.
  settings.tazerVidObj->SetActive(true);
}

void BorderUI::OnPepperGasClick() {
  LevelSkeleton::ButtonClick();
  OfferRewardedTool(kPepperGasOffer, [self = Handle(this)] {
    if (!self) return;
    self->StartTool(self->settings.pepperGasManager->GetNode());
    self->settings.pepperGasManager->Init(*self->_selectedMan);
  });
  settings.pepperVidObj->SetActive(true);
}

void BorderUI::OnArrestFinish() {
  LevelSkeleton::Radio(RadioFeedback::Positive);
  settings.surrenderObj->SetActive(true);
  // The verdict that Resist held back; the driver counts as arrested, as in LeadAway.
  verdictGiven.Fire(true);
  settings.checkController->Win(kWinAfterFight);
}

// Names its headline, since the level table's default for a loss is the one about drugs.
void BorderUI::OnFightLost() { settings.checkController->Lose(FailNewsTitle::Injury); }

}  // namespace kestrow::BorderCheck
