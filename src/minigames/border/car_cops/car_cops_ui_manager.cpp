/*
 * Drives the player's side of the check: a first tap starts the officer, the slider's stops steer
 * hints and buttons, and each finished check adds to one counter. At three the decision buttons
 * appear, and arrest or release is judged against the driver's guilt. The photo and the plate are
 * counted here, while the car controller adds the trunk through SetCheckAmount. Both card layouts
 * are filled, and ActiveCard picks the one shown. OnLevelInit needs the game manager's case to be
 * chosen already.
 */
#include "minigames/border/car_cops/car_cops_ui_manager.h"

#include "core/localization/localizator.h"
#include "core/util/sound/sound_manager.h"
#include "engine/input/input.h"
#include "minigames/border/car_cops/car_cops_camera_manager.h"
#include "minigames/border/car_cops/car_cops_car_controller.h"
#include "minigames/border/car_cops/car_cops_game_manager.h"
#include "minigames/border/car_cops/car_cops_level_controller.h"

namespace kestrow::CarCops {

void CarCopsUIManager::OnLevelInit() {
  isLevelStarted = isCheckedPhoto = isCheckedPlate = false;
  tutorialCounter = 0;
  swipeLeftTutorial = swipeRightTutorial = true;
  hasDecided_ = false;
  settings.sliderObject->SetActive(false);
  settings.IdCard.card->SetActive(false);
  settings.fakeIdCard.card->SetActive(false);
  settings.talkObject->SetActive(false);
  HideHints();
  settings.checkCorrect->SetActive(false);
  settings.checkWrong->SetActive(false);
  settings.arrestSelectionsObject->SetActive(false);
  ShowHint(kTapToStart, true);
  SetPhotoButtons(true);
  SetPlateButtons(false);
  PlayBoth(&IdCardLayout::peopleBG, "A_IDIdle");
  PlayBoth(&IdCardLayout::plateBG, "A_IDIdle");
  isFakeLevel = settings.gameManager->CaseCounter() == 2;
  checkAmount = 0;
  const CarCopsLevelController& level = settings.gameManager->CurrentLevel();
  settings.speechBubble->SetText(Localizator::Localize(level.settings.levelData.speechLocalizationID, ""));
  // Both layouts get the case's words, so either can be the active card.
  FillCard(settings.IdCard);
  FillCard(settings.fakeIdCard);
  settings.checkCorrectText->SetText(Localizator::Localize(settings.checkID));
  settings.checkWrongText->SetText(Localizator::Localize(settings.checkID));
}

void CarCopsUIManager::FillCard(IdCardLayout& card) {
  const CarCopsLevelController& level = settings.gameManager->CurrentLevel();
  card.plateNumber->SetText(level.settings.levelData.carPlate);
  card.idName->SetText(level.settings.levelData.charName);
  card.charImage->sprite = level.settings.characterFace;
  card.driverLicenseText->SetText(Localizator::Localize(settings.driverLicenseID));
  card.nameText->SetText(Localizator::InCapitals(Localizator::Localize(settings.nameID)));
  card.plateText->SetText(Localizator::Localize(settings.plateID));
  for (const Handle<Label>& match : card.matchTexts) match->SetText(Localizator::Localize(settings.matchID));
  for (const Handle<Label>& unmatch : card.unmatchTexts)
    unmatch->SetText(Localizator::Localize(settings.unmatchID));
}

void CarCopsUIManager::OnLevelReset() {
  // Without this, a timer still running could fire after the reset.
  checkRoutine.Stop();
  settings.moveSlider->SetValueSilently(0.5f);
}

void CarCopsUIManager::OnUpdate() {
  // The pointer is asked last: a press while the captain speaks is passed over, and a later one
  // can still start the level.
  if (isLevelStarted || !settings.gameManager || LevelSkeleton::IsCaptainSpeaking() || !Pointer::WentDown())
    return;
  isLevelStarted = true;
  ShowHint(kTapToStart, false);
  settings.gameManager->SetPoliceWalk();
}

bool CarCopsUIManager::IsTutorialChecked() const { return settings.gameManager->IsTutorial(); }

void CarCopsUIManager::SetIdCardObject(bool shown) {
  ActiveCard().card->SetActive(shown);
  if (!shown) return;
  SetPhotoButtons(true);
  PlayBoth(&IdCardLayout::peopleBG, "A_Blink");
  ShowHint(kCheckPhoto, true);
}

void CarCopsUIManager::SetTalkText(bool shown) {
  // Without a change there is nothing to do, so a repeated call doesn't play the voice again.
  if (shown == settings.talkObject->IsActiveSelf()) return;
  settings.talkObject->SetActive(shown);
  if (shown) SoundManager::PlayRandom(WhichSound::Talk);
}

void CarCopsUIManager::SetSliderObject(bool shown) { settings.sliderObject->SetActive(shown); }

void CarCopsUIManager::SetSliderSilently(float v) { settings.moveSlider->SetValueSilently(v); }

void CarCopsUIManager::SetSliderValue(float v) {
  settings.moveSlider->SetValue(v);
  // Each call begins with no hints past the first tap's, and the branches below bring back the one
  // that fits. The comparisons are exact, so a value such as 0.3 moves the knob, clears the hints
  // and does nothing more.
  HideHints();
  if (v == 0) {
    // At 0 the plate comes first; once it is checked, a return here gives the hint towards the
    // trunk, at most once.
    if (!isCheckedPlate) {
      PlayBoth(&IdCardLayout::plateBG, "A_Blink");
      if (!isCheckedPhoto) PlayBoth(&IdCardLayout::peopleBG, "A_IDIdle");
      ShowHint(kCheckPlate, true);
      SetPlateButtons(true);
      // Arriving here uses up the hint that leads here.
      swipeLeftTutorial = false;
      ShowHint(kSwipeToPlate, false);
    } else if (swipeRightTutorial) {
      ShowHint(kSwipeToTrunk, true);
      swipeRightTutorial = false;
    }
  } else if (v == 0.5f) {
    if (!isCheckedPhoto) {
      if (settings.IdCard.peopleBG) settings.IdCard.peopleBG->Play("A_Blink");
      if (settings.fakeIdCard.peopleBG) settings.fakeIdCard.peopleBG->Play("A_IDIdle");
      if (!isCheckedPlate) PlayBoth(&IdCardLayout::plateBG, "A_IDIdle");
      ShowHint(kCheckPhoto, true);
      SetPhotoButtons(true);
    } else if (swipeLeftTutorial || (IsTutorialChecked() && !isCheckedPlate)) {
      // A first player who slid the wrong way is shown the way to the plate again.
      ShowHint(kSwipeToPlate, true);
      swipeLeftTutorial = false;
    }
  } else if (v == 1) {
    // Likewise, reaching the trunk uses up the hint towards it.
    swipeRightTutorial = false;
  }
}

void CarCopsUIManager::SetBaggageCheck(bool warning) {
  // A new result gets its full two seconds, not what was left of the last timer.
  checkRoutine.Stop();
  checkRoutine = After(kBaggageMarkSeconds, [this] {
    settings.checkCorrect->SetActive(false);
    settings.checkWrong->SetActive(false);
  });
  (warning ? settings.checkWrong : settings.checkCorrect)->SetActive(true);
  // The argument says warning, the event says passed: a true warning shows checkWrong and fires
  // false.
  baggageChecked.Fire(!warning);
}

void CarCopsUIManager::SetCheckAmount(int value) {
  checkAmount = value;
  // Two checks give 2; the third makes it 3 and the buttons show, in whatever order the checks
  // came. hasDecided_ keeps a late check from bringing them back.
  if (checkAmount >= kChecks && !hasDecided_) settings.arrestSelectionsObject->SetActive(true);
}

void CarCopsUIManager::ButtonCheckProfilePhoto() {
  if (isCheckedPhoto) return;
  const bool matches = settings.gameManager->CurrentLevel().GetProfileMatch();
  TriggerBoth(&IdCardLayout::peopleBG, matches);
  LevelSkeleton::ButtonClick();
  SetCheckAmount(checkAmount + 1);
  // In the tutorial the slider is held back until now, so the photo comes first; the counter goes
  // from 0 to 1 here and to 2 at the plate.
  if (IsTutorialChecked() && tutorialCounter == 0) {
    SetSliderObject(true);
    tutorialCounter = 1;
  }
  isCheckedPhoto = true;
  SetPhotoButtons(false);
  ShowHint(kCheckPhoto, false);
  if (swipeLeftTutorial) {
    ShowHint(kSwipeToPlate, true);
    swipeLeftTutorial = false;
  }
  photoChecked.Fire(matches);
}

void CarCopsUIManager::ButtonCheckIdPlate() {
  if (isCheckedPlate) return;
  const bool matches = settings.gameManager->CurrentLevel().GetPlateMatch();
  TriggerBoth(&IdCardLayout::plateBG, matches);
  SetCheckAmount(checkAmount + 1);
  if (IsTutorialChecked() && tutorialCounter == 1) {
    SetSliderObject(true);
    tutorialCounter = 2;
  }
  LevelSkeleton::ButtonClick();
  isCheckedPlate = true;
  SetPlateButtons(false);
  ShowHint(kCheckPlate, false);
  plateChecked.Fire(matches);
}

// True on the first call alone; both decision handlers return at once on false, so a case is
// judged once.
bool CarCopsUIManager::TakeDecision() {
  if (hasDecided_) return false;
  hasDecided_ = true;
  settings.arrestSelectionsObject->SetActive(false);
  settings.sliderObject->SetActive(false);
  ActiveCard().card->SetActive(false);
  settings.talkObject->SetActive(false);
  HideHints();
  return true;
}

void CarCopsUIManager::ButtonArrest() {
  if (!TakeDecision()) return;
  CarCopsGameManager& game = *settings.gameManager;
  CarCopsLevelController& level = game.CurrentLevel();
  // Driver, officer and camera are set for the arrest first; the verdict comes last, once the
  // scene stands.
  level.Car().ArrestChar();
  game.SetPoliceArrest();
  settings.cameraManager->SetToArrest();
  SoundManager::PlayRandom(WhichSound::MaleNo);
  LevelSkeleton::ButtonClick();
  decided.Fire(true);
  game.Judge(level.settings.isCriminal);
}

void CarCopsUIManager::ButtonLetGo() {
  if (!TakeDecision()) return;
  CarCopsGameManager& game = *settings.gameManager;
  const bool criminal = game.CurrentLevel().settings.isCriminal;
  LevelSkeleton::ButtonClick();
  if (criminal) SoundManager::PlayRandom(WhichSound::BadLaugh);
  decided.Fire(false);
  // The reverse of the arrest: freeing a criminal passes false, freeing an innocent driver true.
  game.Judge(!criminal);
}

void CarCopsUIManager::ShowHint(Hint hint, bool shown) {
  // An empty slot is allowed; that hint then never shows.
  if (const Handle<Node>& node = settings.tutorials[hint]) node->SetActive(shown);
}

void CarCopsUIManager::HideHints() {
  // Starts past kTapToStart, which goes away with the first tap instead.
  for (int hint = kCheckPhoto; hint < kHintCount; ++hint) ShowHint(static_cast<Hint>(hint), false);
}

void CarCopsUIManager::SetPhotoButtons(bool enabled) {
  // Both layouts change together, so it doesn't matter which one is shown.
  for (IdCardLayout* card : {&settings.IdCard, &settings.fakeIdCard}) {
    if (card->photoButton) card->photoButton->interactable = enabled;
  }
}

void CarCopsUIManager::SetPlateButtons(bool enabled) {
  for (IdCardLayout* card : {&settings.IdCard, &settings.fakeIdCard}) {
    if (card->plateButton) card->plateButton->interactable = enabled;
  }
}

// The member pointer picks the photo's or the plate's background, and a layout without one is
// passed over.
void CarCopsUIManager::PlayBoth(Handle<Animator> IdCardLayout::*background, std::string_view state) {
  for (IdCardLayout* card : {&settings.IdCard, &settings.fakeIdCard}) {
    if (const Handle<Animator>& animator = card->*background) animator->Play(state);
  }
}

void CarCopsUIManager::TriggerBoth(Handle<Animator> IdCardLayout::*background, bool matches) {
  for (IdCardLayout* card : {&settings.IdCard, &settings.fakeIdCard}) {
    if (const Handle<Animator>& animator = card->*background)
      animator->SetTrigger(matches ? "Correct" : "NotCorrect");
  }
}

}  // namespace kestrow::CarCops
