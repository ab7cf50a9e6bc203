#pragma once

#include <array>

#include "engine/animation/animator.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "minigames/common/level_item.h"

namespace kestrow::CarCops {

class CarCopsCameraManager;
class CarCopsGameManager;

/// One layout of the driver's ID card. Each check has a button and a background whose animator has the
/// states "A_IDIdle" and "A_Blink" and the triggers "Correct" and "NotCorrect".
struct IdCardLayout {
  Handle<Node> card;
  Handle<Button> photoButton, plateButton;
  Handle<Animator> peopleBG, plateBG;
  Handle<Image> charImage;
  Handle<Label> plateNumber, idName;
  /// The card's own words, from the ids of the settings.
  Handle<Label> driverLicenseText, nameText, plateText;
  std::array<Handle<Label>, 2> matchTexts, unmatchTexts;  ///< Of the photo's result, then the plate's.
};

/// The hints, in the order in which the Part of the first play names them.
enum Hint { kTapToStart, kCheckPhoto, kCheckPlate, kSwipeToPlate, kSwipeToTrunk, kHintCount };

/// The check's screen: the slider along the car, the ID card in its two layouts, the driver's speech bubble,
/// the hints of a first play, the trunk's result and the two decisions.
class CarCopsUIManager final : public Component, public ILevelItem {
 public:
  struct Settings {
    Handle<CarCopsGameManager> gameManager;      ///< Whose case it shows; told of the first tap.
    Handle<CarCopsCameraManager> cameraManager;  ///< Sent to the arrest's view.
    Handle<Node> sliderObject;                   ///< The slider's strip, hidden until the card.
    Handle<Slider> moveSlider;                   ///< 0 to 1.
    IdCardLayout IdCard, fakeIdCard;             ///< The usual layout, and the one of the fake card's case.
    Handle<Node> talkObject;                     ///< The speech bubble.
    Handle<Label> speechBubble;                  ///< The driver's line in it.
    Handle<Node> arrestSelectionsObject;         ///< The decisions, shown after the last check,
    Handle<Button> arrestButton, letGoButton;    ///< which are these.
    std::array<Handle<Node>, kHintCount> tutorials;  ///< By `Hint`.
    Handle<Node> checkCorrect, checkWrong;           ///< The trunk's result.
    Handle<Label> checkCorrectText, checkWrongText;  ///< Both read the text of `checkID`.
    /// Text ids of the cards' own words: the heading, the name's and the plate's labels, the trunk's result,
    /// and a check's result either way.
    int driverLicenseID = 0, nameID = 0, plateID = 0, checkID = 0, matchID = 0, unmatchID = 0;
  };

  /// Seconds for which the trunk's result shows.
  static constexpr float kBaggageMarkSeconds = 2;
  /// Checks before the decision: the photo, the plate and the trunk.
  static constexpr int kChecks = 3;

  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;

  void OnLevelInit() override;
  void OnLevelReset() override;

  void SetIdCardObject(bool shown);
  void SetTalkText(bool shown);
  void SetSliderObject(bool shown);
  /// The slider at one of its three stops, with the hints that go with it.
  void SetSliderValue(float v);
  /// Moves the knob without telling the camera.
  void SetSliderSilently(float v);
  void SetBaggageCheck(bool warning);

  int CheckAmount() const { return checkAmount; }
  /// Above two, the decision buttons show.
  void SetCheckAmount(int value);

  void ButtonCheckProfilePhoto();
  void ButtonCheckIdPlate();
  void ButtonArrest();
  void ButtonLetGo();

  bool IsTutorialChecked() const;
  int TutorialCounter() const { return tutorialCounter; }
  bool IsLevelStarted() const { return isLevelStarted; }
  bool IsCheckedPhoto() const { return isCheckedPhoto; }
  bool IsCheckedPlate() const { return isCheckedPlate; }
  bool IsFakeLevel() const { return isFakeLevel; }
  bool HasDecided() const { return hasDecided_; }
  const IdCardLayout& ActiveCard() const { return isFakeLevel ? settings.fakeIdCard : settings.IdCard; }

  /// With what the check found: right when it matches.
  Event<bool> photoChecked, plateChecked, baggageChecked;
  /// With whether the driver was arrested, as the decision is carried out.
  Event<bool> decided;

 private:
  void OnUpdate() override;
  void FillCard(IdCardLayout& card);
  void ShowHint(Hint hint, bool shown);
  void HideHints();
  void SetPhotoButtons(bool enabled);
  void SetPlateButtons(bool enabled);
  void PlayBoth(Handle<Animator> IdCardLayout::*background, std::string_view state);
  void TriggerBoth(Handle<Animator> IdCardLayout::*background, bool matches);
  /// The first press of either decision hides both at once, so that a second press changes nothing.
  bool TakeDecision();

  bool isCheckedPhoto = false;
  bool isCheckedPlate = false;
  bool isLevelStarted = false;
  bool isFakeLevel = false;
  int checkAmount = 0;
  int tutorialCounter = 0;
  bool swipeLeftTutorial = true;
  bool swipeRightTutorial = true;
  RoutineHandle checkRoutine;
  bool hasDecided_ = false;
};

}  // namespace kestrow::CarCops
