/*
 * Runs a day's queue of cars as a chain of button clicks, timers and tween callbacks. Init builds
 * the list of stages, CarArrives drives one in, and ShowClues opens the choice between letting it
 * go and searching it. A search hands over to the walk round the car, and SetNothingFound takes
 * over again when that ends in vain. Letting a car go passes through CarLeaves and CheckNextCar,
 * which brings the next car or closes the day. _passingCarCount picks the current stage, so it
 * must not move before the leaving car has been dealt with.
 */
#include "minigames/border/border_check/border_car_manager.h"

#include <algorithm>

#include "core/localization/localizator.h"
#include "core/util/math/arrays.h"
#include "core/util/sound/sound_manager.h"
#include "engine/math/random.h"
#include "engine/tween/tweens.h"
#include "minigames/border/border_check/border_stage.h"
#include "minigames/border/border_check/border_ui.h"
#include "minigames/border/border_check/dog_rotater.h"
#include "minigames/common/arrest/tool_offer.h"
#include "shell/needs/quests.h"

namespace kestrow::BorderCheck {
namespace {

constexpr int kTextStillHides = 709;
constexpr int kTextNothingHere = 710;
constexpr float kArriveSeconds = 1, kLeaveSeconds = 2, kNextCarAfter = 1;
constexpr float kNothingFoundFor = 2, kCameraBackSeconds = 1;

}  // namespace

void BorderCarManager::Init(const CheckStage& selected, const std::vector<CheckStage>& all,
                            BorderCheckController& controller) {
  // Set before the rest, because IsDayZero below reads the counter through it.
  _checkController = controller;
  _selectedStage = selected;
  _isReady = true;
  _mirrorButtonActive = _flashlightButtonActive = _detectorButtonActive = true;
  settings.cam->SetLocalPosition(settings.camCheckPos);
  settings.cam->SetLocalEuler(settings.camCheckRot);
  for (const Handle<Node>& panel : {settings.nothingFoundObj, settings.dailyQuotaObj, settings.infoObj,
                                    settings.bottomBtns, settings.searchToolsPanel, settings.suspectCarObj})
    panel->SetActive(false);
  HideHands();
  _passingCarCount = 0;
  adGate_.Reset();
  for (ToolButtonView* button : {&settings.mirrorButton, &settings.flashButton, &settings.detectorButton})
    SetButtonStateView(*button, true);

  _stages.clear();
  if (settings.carQuota >= 1) {
    for (const AracTipi body : selected.gelenAraclar) {
      const auto first = std::ranges::find(all, body, &CheckStage::aracTipi);
      if (first == all.end()) continue;  // The records refuse a body that no day is of.
      // A body takes the first day that has it, except the day's own body, which takes the
      // selected day even if an earlier day shares it. Otherwise the suspect car could arrive with
      // another day's hiding place, and CarArrives would not recognise it.
      _stages.push_back(first->aracTipi == selected.aracTipi ? selected : *first);
      _stages.back().stage->SetAyrilanlar();
    }
  }
  // Day 0 clears the flag below instead of sending a car, and OnUpdate then holds the first car
  // until the captain has finished.
  if (!IsDayZero()) return LetCarCome(0);
  _isReady = false;
}

void BorderCarManager::OnUpdate() {
  if (_isReady || !_checkController || LevelSkeleton::IsCaptainSpeaking()) return;
  // Raised before the car is sent, so that later frames return early and the first car is sent
  // once.
  _isReady = true;
  LetCarCome(0);
}

void BorderCarManager::LetCarCome(float delay) {
  After(delay, [this] { CarArrives(); });
}

void BorderCarManager::CarArrives() {
  HideHands();
  _mirrorButtonActive = _flashlightButtonActive = _detectorButtonActive = _dogButtonActive = true;
  for (ToolButtonView* button :
       {&settings.mirrorButton, &settings.flashButton, &settings.detectorButton, &settings.dogButton})
    SetButtonStateView(*button, true);
  settings.roadmapManager->SetCurrent(_passingCarCount);
  const CheckStage& stage = CurrentStage();
  const BorderCar& car = _checkController->GetCar(stage.aracTipi);
  _carTra = car.obj;
  _carTra->SetActive(true);
  settings.bariyerAnimator->Play("Close");
  _isThisCarSelected =
      stage.aracTipi == _selectedStage.aracTipi && stage.hidePoint == _selectedStage.hidePoint;
  // The car may still stand where its last drive ended, so it goes back to the start of the lane;
  // x and y are kept.
  Vec3 start = _carTra->LocalPosition();
  start.z = settings.carStartPosZ;
  _carTra->SetLocalPosition(start);
  // The clues wait for the end of the drive, and ShowClues then stops the wheels that are started
  // just below.
  tween::MoveLocal(*_carTra, Axis::Z, car.stopPosZ, kArriveSeconds).OnComplete([this] { ShowClues(); });
  _checkController->SetCarReady(stage);
  _checkController->SetWheels(true, stage);
  SoundManager::PlayRandom(WhichSound::CarStop);
}

std::vector<BorderCarManager::CarInfo> BorderCarManager::DrawClues() const {
  // Copies, so that shuffling leaves the settings' lists in their order.
  std::vector<int> positive = settings.positiveLocalID, negative = settings.negativeLocalID;
  Helper::ShuffleList(positive);
  Helper::ShuffleList(negative);
  bool mixed = Random().Range(0, 2) == 0;
  std::vector<CarInfo> clues;
  for (int i = 0; i < std::ssize(settings.infoTxts); ++i) {
    if (IsDayZero() && i == 0) mixed = true;
    // A suspect's clues are all bad but perhaps one, and a clean car's all good but perhaps one.
    const bool positiveClue = (i == 0 && mixed) == _isThisCarSelected;
    // With three slots, a mixed suspect gets positive[0], negative[1] and negative[2], and an
    // unmixed one negative[0] to negative[2]. Each slot reads its own index, so no entry is drawn
    // twice.
    const int id = i == 0 && mixed ? (_isThisCarSelected ? positive[0] : negative[0])
                                   : (_isThisCarSelected ? negative.at(i) : positive.at(i));
    clues.push_back({Localizator::Localize(id, ""), positiveClue});
  }
  // Without this the odd clue would always sit in the first slot. Text and verdict travel together
  // in CarInfo, so the tints still match.
  Helper::ShuffleList(clues);
  return clues;
}

void BorderCarManager::ShowClues() {
  clues_ = DrawClues();
  for (int k = 0; k < std::ssize(clues_); ++k) {
    settings.infoTxts[k]->SetText(clues_[k].message);
    settings.infoImgs[k]->color = clues_[k].isPositive ? settings.positiveColor : settings.negativeColor;
  }
  settings.infoObj->SetActive(true);
  settings.bottomBtns->SetActive(true);
  settings.suspectCarObj->SetActive(_isThisCarSelected);
  if (IsDayZero() && _isThisCarSelected) settings.handTutorial1->SetActive(true);
  _checkController->SetWheels(false, CurrentStage());
}

void BorderCarManager::OnPoliceButtonClick() {
  if (LevelSkeleton::IsCaptainSpeaking()) return;
  LevelSkeleton::ButtonClick();
  if (IsDayZero() && _isThisCarSelected) settings.handTutorial2->SetActive(true);
  for (const Handle<Node>& panel :
       {settings.handTutorial1, settings.bottomBtns, settings.infoObj, settings.suspectCarObj})
    panel->SetActive(false);
  settings.searchToolsPanel->SetActive(true);
}

void BorderCarManager::UseTool(SearchTool tool, bool& available, ToolButtonView& button) {
  if (!available) return;
  // This is the caller's flag, by reference: clearing it spends the tool for this car, until
  // CarArrives sets it again.
  available = false;
  for (const Handle<Node>& panel : {settings.bottomBtns, settings.searchToolsPanel, settings.infoObj,
                                    settings.suspectCarObj, settings.handTutorial2})
    panel->SetActive(false);
  settings.borderUI->settings.swipeTutorial->SetActive(true);
  settings.dogRotater->GetNode().SetActive(true);
  // Answers for the day's hiding place, not for the car at the barrier. It can be true beside a
  // clean car, so it means a find only together with _isThisCarSelected.
  _isThisToolCanFind =
      std::ranges::find(_selectedStage.searchTools, tool) != _selectedStage.searchTools.end();
  settings.dogRotater->Init(tool);
  SetButtonStateView(button, false);
}

void BorderCarManager::OnSearchMirrorButtonClick() {
  LevelSkeleton::ButtonClick();
  UseTool(SearchTool::SearchMirror, _mirrorButtonActive, settings.mirrorButton);
}

void BorderCarManager::OnFlashlightButtonClick() {
  LevelSkeleton::ButtonClick();
  UseTool(SearchTool::Flashlight, _flashlightButtonActive, settings.flashButton);
}

void BorderCarManager::OnDetectorButtonClick() {
  LevelSkeleton::ButtonClick();
  OfferRewardedTool(kDetectorOffer, [self = Handle(this)] {
    if (self) self->DetectorAction();
  });
  settings.borderUI->settings.detectorVidObj->SetActive(true);
}

void BorderCarManager::DetectorAction() {
  // Tested here as well as in UseTool, so that a second callback for a spent tool does not log the
  // quest again.
  if (!_detectorButtonActive) return;
  LogQuest(QuestEnum::QuestID_5);
  UseTool(SearchTool::Detector, _detectorButtonActive, settings.detectorButton);
}

void BorderCarManager::OnDogButtonClick() {
  if (LevelSkeleton::IsCaptainSpeaking()) return;
  LevelSkeleton::ButtonClick();
  settings.handTutorial1->SetActive(false);
  OfferRewardedTool(kDogOffer, [self = Handle(this)] {
    if (self) self->DogAction();
  });
  settings.borderUI->settings.dogVidObj->SetActive(true);
}

void BorderCarManager::DogAction() {
  if (!_dogButtonActive) return;
  LogQuest(QuestEnum::QuestID_3);
  UseTool(SearchTool::Dog, _dogButtonActive, settings.dogButton);
}

void BorderCarManager::SetNothingFound(bool stillHas) {
  if (stillHas) {
    LevelSkeleton::RadioLine(kTextStillHides, RadioFeedback::Warning);
  } else {
    LevelSkeleton::RadioLine(kTextNothingHere, RadioFeedback::Negative);
  }
  _checkController->CountFruitlessSearch();
  settings.nothingFoundObj->SetActive(true);
  // The paid tools search a car through: after them there is nothing left to try.
  const bool clean = !_detectorButtonActive || !_dogButtonActive;
  settings.nothingFoundObjClean->SetActive(clean);
  settings.nothingFoundObjTry->SetActive(!clean);
  // The flag is copied, so the step taken later matches the panel shown now. With only mirror and
  // flashlight used it is false and the tools come back; once the dog has been used the car is
  // sent on.
  After(kNothingFoundFor, [this, clean] {
    settings.nothingFoundObj->SetActive(false);
    if (!clean) {
      settings.searchToolsPanel->SetActive(true);
      return;
    }
    settings.dogRotater->GetNode().SetActive(false);
    tween::MoveLocal(*settings.cam, settings.camCheckPos, kCameraBackSeconds);
    tween::RotateLocal(*settings.cam, settings.camCheckRot, kCameraBackSeconds);
    OnLetGoCar();
  });
}

void BorderCarManager::OnLetGoClick() {
  if (LevelSkeleton::IsCaptainSpeaking()) return;
  LevelSkeleton::ButtonClick();
  // One gate serves both let-go buttons, so their clicks add to the same count.
  adGate_.Decide([self = Handle(this)] {
    if (self) self->OnLetGoCar();
  });
}

void BorderCarManager::OnSearchLetGoClick() {
  LevelSkeleton::ButtonClick();
  adGate_.Decide([self = Handle(this)] {
    if (self) self->OnSearchLetGo();
  });
}

void BorderCarManager::OnLetGoCar() {
  LevelSkeleton::Radio(!_isThisCarSelected);
  HideHands();
  for (const Handle<Node>& panel :
       {settings.bottomBtns, settings.searchToolsPanel, settings.infoObj, settings.suspectCarObj})
    panel->SetActive(false);
  // Must come before CheckNextCar, which raises _passingCarCount: CurrentStage would then give the
  // next car's wheels, or lie past the end of the list.
  CarLeaves();
  CheckNextCar();
}

void BorderCarManager::OnSearchLetGo() {
  HideHands();
  tween::MoveLocal(*settings.cam, settings.camCheckPos, kCameraBackSeconds);
  // The next car waits for the camera's one second and then for kNextCarAfter, so it comes two
  // seconds from here. CarLeaves below still runs before the count moves.
  tween::RotateLocal(*settings.cam, settings.camCheckRot, kCameraBackSeconds).OnComplete([this] {
    CheckNextCar();
  });
  settings.searchToolsPanel->SetActive(false);
  settings.dogRotater->GetNode().SetActive(false);
  CarLeaves();
}

void BorderCarManager::CarLeaves() {
  settings.bariyerAnimator->Play("Open");
  _checkController->SetWheels(true, CurrentStage());
  // Held for the callback because _carTra may name another car by then: after OnLetGoCar the next
  // one comes in 1 second, while this drive takes 2.
  Node& car = *_carTra;
  tween::MoveLocal(car, Axis::Z, settings.carGoPosZ, kLeaveSeconds).OnComplete([&car] {
    car.SetActive(false);
  });
}

void BorderCarManager::CheckNextCar() {
  // With a quota of 3, counts 1 and 2 each bring another car, and 3 ends the day.
  if (++_passingCarCount < settings.carQuota) return LetCarCome(kNextCarAfter);
  _passingCarCount = settings.carQuota;
  settings.dailyQuotaObj->SetActive(true);
  _checkController->QuotaUsedUp();
}

void BorderCarManager::HideHands() {
  settings.handTutorial1->SetActive(false);
  settings.handTutorial2->SetActive(false);
}

void BorderCarManager::SetButtonStateView(ToolButtonView& button, bool active) const {
  const Color color = active ? settings.activeButtonColor : settings.passiveButtonColor;
  button.back->color = button.icon->color = button.label->color = color;
}

}  // namespace kestrow::BorderCheck
