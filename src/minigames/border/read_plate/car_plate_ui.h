#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer/pointer_handler.h"
#include "minigames/border/read_plate/plate_records.h"
#include "minigames/common/hand_search/held_fill.h"
#include "minigames/common/level_item.h"

namespace kestrow {
class PullOverSlipController;
}

namespace kestrow::CarPlateCheck {

class CastRayPointDrag;
class CarPlatePoliceCarController;

/// The driver's ID card at the top of the screen, and the driver's line at the talk.
class UICarIDController final : public Component, public ILevelItem {
 public:
  struct Settings {
    Handle<Node> holderInfoCard;  ///< The card, shown and hidden whole.
    /// The card's rows; a row is its text's parent.
    std::array<Handle<Label>, kMostRows> itemsTexts;
    std::array<Handle<Graphic>, kMostRows> itemsImages;   ///< White, tinted by the status.
    Color greenItemColor, yellowItemColor, redItemColor;  ///< A row's status: clean, a warning, an offence.
    Handle<Image> playerFace;                             ///< The driver's portrait.
    Handle<Node> talkHolder;                              ///< The driver's bubble at the talk,
    Handle<Label> talkText;                               ///< and the line in it.
    Handle<Graphic> outerIsCriminal;  ///< The card's frame, white, tinted red for an offender, green else.
  };

  explicit UICarIDController(Settings given) : settings(std::move(given)) {}
  Settings settings;

  void OnLevelInit() override;
  void OnLevelReset() override { SetIdPanel(false); }
  void SetIdPanel(bool shown);
  void SetTalkPanel(bool shown, const std::string& text);
  void OnSetCharItems(const CarPlaceCharData& record);
};

/// The plate marker over the car under the beam: the plate's text, and a bar that fills while it is read.
class CarPlateUIShower final : public Component, public ILevelItem {
 public:
  struct Settings {
    float upPositioner = 1.5f;      ///< Above the car.
    Handle<Node> markerRtra;        ///< Anchored at the middle of the screen.
    Handle<Camera> mCamera;         ///< Which the marker follows the car in.
    Handle<Label> plateText;        ///< The plate of the car under the beam.
    Handle<Graphic> carPlateFront;  ///< Its fill shows the reading.
    float carPlateFillMul = 0.9f;   ///< Of the fill, a second.
  };

  explicit CarPlateUIShower(Settings given) : settings(std::move(given)) {}
  Settings settings;

  void OnLevelInit() override { SetCarPlate(false, "", nullptr); }
  void OnLevelReset() override { SetCarPlate(false, "", nullptr); }
  void SetCarPlate(bool isActive, const std::string& carPlate, Node* selectedCar);
  /// A frame of reading: whether it is done.
  bool UpCarFillBar();
  void RePositionRadarUI();
  float FillAmount() const { return carPlateFill_.amount; }

 private:
  void OnLateUpdate() override;

  /// The reading, which ticks and buzzes lightly while the beam stays on the car.
  HandSearch::HeldFill carPlateFill_{
      .speed = settings.carPlateFillMul,
      .feel = {.tickEvery = 0.15f, .buzzEvery = 0.15f, .buzz = VibrationType::Light}};
  Handle<Node> selectedCarTransform;
  bool isShowPlate = false;
};

/// The gas pedal: held down, the police car speeds and the aim waits.
class GasButtonIEventHandler final : public PointerHandler {
 public:
  /// Started by the HUD, which builds the pedal and its hint, and completed by the scene with the aim and the
  /// car, which it owns; all required, none of it changes as the level runs.
  struct Settings {
    Handle<CastRayPointDrag> castRayPointDrag;  ///< Let go while the pedal is held.
    Handle<Animator> mAnimator;                 ///< "A_Gas" while held, "A_L_Idle" otherwise.
    Handle<CarPlatePoliceCarController> carPlatePoliceCarController;  ///< Speeds up while it is held.
    Handle<Node> maskObject;  ///< The pedal's first-time hint, which the first press puts away.
  };

  /// Once, before the first frame.
  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;

  /// Lets the pedal go: the aim comes back and the car slows to a cruise.
  void CloseBoost();
  /// The pedal's hint is over for good.
  void CloseBoostTutorial();
  bool IsHeld() const { return held_; }

 private:
  bool Takes(Gesture gesture) const override;
  void OnPress() override;
  void OnDrag() override;
  void OnRelease() override;

  bool held_ = false;
};

/// The buttons: the chase's (let go, pull over, ram, with the ram's badge), the talk's (let go, fine,
/// arrest) and the pedal; the first-time hints; the ticket printer for a fine.
class CarPlateUIControlller final : public Component, public ILevelItem {
 public:
  struct Settings {
    Handle<CarPlatePoliceCarController> policeCarRef;       ///< Carries out the buttons' decisions.
    Handle<UICarIDController> carIDController;              ///< The card, which it starts, fills and shows.
    Handle<CastRayPointDrag> castRayPointDrag;              ///< The aim, put back as the chase's buttons go.
    Handle<CarPlateUIShower> carPlateUIShower;              ///< The plate marker, started and reset with it.
    Handle<PullOverSlipController> pullOverSlipController;  ///< The ticket printer, for a fine.
    Handle<Node> carChaseSelections, carTalkSelections, boostButton;  ///< The chase's, the talk's, the pedal.
    Handle<Node> gasPedalTutorial, swipeTutorial;                     ///< The first play's hints.
    Handle<Node> videoItem, ticketItem;  ///< The ram's badges: an ad, or a skip ticket.
    Handle<Label> ticketCounterText;     ///< The skip tickets owned, on the ticket's badge.
  };
  /// From the fine's press to the printer's reset and the driver's verdict.
  static constexpr float kFineSeconds = 3;
  static constexpr float kTutorialAfter = 1;

  explicit CarPlateUIControlller(Settings given) : settings(std::move(given)) {}
  Settings settings;

  void OnLevelInit() override;
  void OnLevelReset() override;
  void ShowCarIDData(bool shown);
  void SetChaseSelections(bool shown);
  void SetTalkSelections(bool shown);
  void SetBoostButton(bool shown);
  void SetIDCardData(const CarPlaceCharData& record);

  void Button_OnChase_LetGO();
  void Button_OnChase_PullOver();
  void Button_OnChase_Ram();
  void Button_OnTalk_LetGO();
  void Button_OnTalk_Fine();
  void Button_OnTalk_Arrest();

  bool IsTutorialActive() const { return isTutorialActive; }

 private:
  void OnUpdate() override;
  /// The card and the chase buttons back, and the ram.
  void Ram();

  bool isTutorialActive = false;
};

}  // namespace kestrow::CarPlateCheck
