/*
 * Runs the screen side of the plate check: an ID card, a marker whose bar fills as a plate is
 * read, a gas pedal and the decision buttons. CarPlateUIControlller starts the card and the
 * marker, fills the card through SetIDCardData and shows it together with the chase buttons. A
 * decision goes on to the police car controller, which carries it out. The pedal and the buttons
 * both act on the aim in CastRayPointDrag, and they share the pedal hint's flag in DataModel.
 */
#include "minigames/border/read_plate/car_plate_ui.h"

#include "core/persistence/data_model.h"
#include "core/util/device/haptics.h"
#include "core/util/sound/sound_manager.h"
#include "engine/frame/time.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "minigames/border/read_plate/car_plate_police_car.h"
#include "minigames/border/read_plate/car_plate_selection.h"
#include "minigames/common/arrest/tool_offer.h"
#include "minigames/common/level/level_skeleton.h"
#include "minigames/common/level_hud.h"
#include "minigames/common/ticket_printer.h"
#include "shell/needs/quests.h"

namespace kestrow::CarPlateCheck {
namespace {

/// The ram: today's free use, else an ad or a skip ticket.
constexpr RewardedTool kRamOffer{DailyReward::RewardType::Ram, report::AdReason::GetCarPlate};
constexpr float kPedalBuzzSeconds = 0.15f;

}  // namespace

// ---- The ID card.

void UICarIDController::OnLevelInit() {
  SetTalkPanel(false, "");
  SetIdPanel(false);
}

void UICarIDController::SetIdPanel(bool shown) { settings.holderInfoCard->SetActive(shown); }

void UICarIDController::SetTalkPanel(bool shown, const std::string& text) {
  settings.talkHolder->SetActive(shown);
  settings.talkText->SetText(text);
}

// Fills the card without showing it, which is left to SetIdPanel. The frame and the rows are
// tinted apart: an Orange driver gets a red frame, being an offender, but yellow rows; a Red one
// gets red for both and a clean one green for both.
void UICarIDController::OnSetCharItems(const CarPlaceCharData& record) {
  const CarPlateCharDataStatus status = record.carPlateCharDataStatus;
  settings.outerIsCriminal->color = IsOffender(status) ? settings.redItemColor : settings.greenItemColor;
  const Color rows = status == CarPlateCharDataStatus::Red      ? settings.redItemColor
                     : status == CarPlateCharDataStatus::Orange ? settings.yellowItemColor
                                                                : settings.greenItemColor;
  // All rows are hidden first, so a driver with two texts doesn't keep rows three and four of the
  // driver before. Texts past kMostRows are dropped.
  for (const Handle<Label>& text : settings.itemsTexts) text->GetNode().Parent()->SetActive(false);
  for (int i = 0; i < std::ssize(record.charData) && i < kMostRows; ++i) {
    settings.itemsTexts[i]->SetText(record.charData[i]);
    settings.itemsImages[i]->color = rows;
    settings.itemsTexts[i]->GetNode().Parent()->SetActive(true);
  }
  settings.playerFace->sprite = record.charFace;
}

// ---- The plate marker.

void CarPlateUIShower::SetCarPlate(bool isActive, const std::string& carPlate, Node* selectedCar) {
  // Hiding is what empties the reading. Showing a plate leaves carPlateFill_ as it is, so going
  // from one car to another without a hide in between carries the bar over.
  if (!isActive) {
    isShowPlate = false;
    carPlateFill_.Empty();
    settings.carPlateFront->fillAmount = 0;
    settings.markerRtra->SetActive(false);
    return;
  }
  settings.markerRtra->SetActive(true);
  settings.plateText->SetText(carPlate);
  // Set before RePositionRadarUI, which reads it. A null car leaves the handle empty, and the
  // marker then stays where it last was.
  selectedCarTransform = selectedCar ? Handle<Node>(*selectedCar) : Handle<Node>();
  isShowPlate = true;
  RePositionRadarUI();
}

// Called once a frame while the beam is on the car. At the default 0.9 of the fill a second, a
// plate takes about 1.1 seconds to read.
bool CarPlateUIShower::UpCarFillBar() {
  const bool full = carPlateFill_.Grow(Time::Delta());
  settings.carPlateFront->fillAmount = carPlateFill_.amount;
  RePositionRadarUI();
  return full;
}

void CarPlateUIShower::RePositionRadarUI() {
  if (!selectedCarTransform || !settings.mCamera) return;
  const Vec3 over = selectedCarTransform->Position() + kUp * settings.upPositioner;
  RectOf(*settings.markerRtra).SetAnchoredPosition(HudPointOf(*settings.mCamera, over));
}

void CarPlateUIShower::OnLateUpdate() {
  // The car moves on in frames without reading too, so the marker is placed anew while it is
  // shown.
  if (isShowPlate) RePositionRadarUI();
}

// ---- The pedal.

bool GasButtonIEventHandler::Takes(Gesture gesture) const {
  return gesture == Gesture::Press || gesture == Gesture::Drag;
}

void GasButtonIEventHandler::OnPress() {
  held_ = true;
  settings.carPlatePoliceCarController->SetSpeed(true, false);
  CloseBoostTutorial();
  SoundManager::Play(WhichSound::Gas);
  settings.mAnimator->Play("A_Gas");
  settings.maskObject->SetActive(false);
  // The aim stays off until CloseBoost puts it back. The hint is closed above, while the aim is
  // still on.
  settings.castRayPointDrag->SetActive(false);
}

void GasButtonIEventHandler::OnDrag() { Helper::VibrateSeries(VibrationType::Light, kPedalBuzzSeconds); }

void GasButtonIEventHandler::OnRelease() { CloseBoost(); }

// Doesn't look at held_, so it can be called without a release, and a second call only sets the
// same state again.
void GasButtonIEventHandler::CloseBoost() {
  held_ = false;
  settings.castRayPointDrag->SetActive(true);
  settings.carPlatePoliceCarController->SetSpeed(false, false);
  settings.mAnimator->Play("A_L_Idle");
}

void GasButtonIEventHandler::CloseBoostTutorial() {
  // Clearing the flag also keeps the hint from coming up later: the delayed step in
  // CarPlateUIControlller::OnUpdate reads it only once its time is up.
  DataModel::IsGasPedalTutorialActive = false;
  settings.castRayPointDrag->SetGasPedalTutorialActive(false);
}

// ---- The buttons.

void CarPlateUIControlller::OnLevelInit() {
  settings.carIDController->OnLevelInit();
  settings.carPlateUIShower->OnLevelInit();
  settings.pullOverSlipController->ResetSlip();
  settings.carChaseSelections->SetActive(false);
  settings.carTalkSelections->SetActive(false);
  settings.boostButton->SetActive(true);
  settings.gasPedalTutorial->SetActive(false);
  settings.swipeTutorial->SetActive(true);
  isTutorialActive = true;
}

void CarPlateUIControlller::OnLevelReset() {
  settings.carIDController->OnLevelReset();
  settings.carPlateUIShower->OnLevelReset();
}

void CarPlateUIControlller::OnUpdate() {
  // Presses made while the captain speaks don't count, and the swipe hint stays up through them.
  if (!isTutorialActive || LevelSkeleton::IsCaptainSpeaking() || !Pointer::WentDown()) return;
  // Cleared before the delay starts, so later presses can't start it again. IsTutorialActive
  // therefore turns false a second before the swipe hint goes.
  isTutorialActive = false;
  After(kTutorialAfter, [this] {
    const bool gas = DataModel::IsGasPedalTutorialActive;
    settings.castRayPointDrag->SetGasPedalTutorialActive(gas);
    settings.gasPedalTutorial->SetActive(gas);
    settings.swipeTutorial->SetActive(false);
  });
}

void CarPlateUIControlller::ShowCarIDData(bool shown) {
  settings.carIDController->SetIdPanel(shown);
  SetChaseSelections(shown);
}

void CarPlateUIControlller::SetChaseSelections(bool shown) {
  settings.carChaseSelections->SetActive(shown);
  // Hiding ends here, with the aim's target reset; the badges are worked out only on showing.
  if (!shown) return settings.castRayPointDrag->ResetRayCasterTarget();
  settings.videoItem->SetActive(false);
  settings.ticketItem->SetActive(false);
  // With today's free ram neither badge is shown.
  if (LevelSkeleton::GetButtonState(DailyReward::RewardType::Ram)) return;
  const int tickets = DataModel::OwnedSkipItCount;
  const bool unlimited = DataModel::IsPurchasedUnlimitedSkipIt;
  if (tickets <= 0 && !unlimited) {
    settings.videoItem->SetActive(true);
    return;
  }
  settings.ticketItem->SetActive(true);
  // Three tickets read "+3". Unlimited use reads "∞" even with no ticket owned.
  settings.ticketCounterText->SetText(unlimited ? std::string("∞") : "+" + std::to_string(tickets));
}

// The pedal is shown exactly when the talk's buttons are not, so both change in one call.
void CarPlateUIControlller::SetTalkSelections(bool shown) {
  settings.carTalkSelections->SetActive(shown);
  SetBoostButton(!shown);
}

void CarPlateUIControlller::SetBoostButton(bool shown) { settings.boostButton->SetActive(shown); }

void CarPlateUIControlller::SetIDCardData(const CarPlaceCharData& record) {
  settings.carIDController->OnSetCharItems(record);
}

void CarPlateUIControlller::Button_OnChase_LetGO() {
  // Each decision is taken once: its buttons go at the first press (on the last driver nothing else hid
  // them, and each further tap judged him again).
  if (!settings.carChaseSelections->IsActive()) return;
  LevelSkeleton::ButtonClick();
  // Hidden before the police car is told, so buttons that its answer may bring up aren't hidden
  // again here.
  SetChaseSelections(false);
  settings.policeCarRef->OnLetGOCarChase();
}

void CarPlateUIControlller::Button_OnChase_PullOver() {
  if (!settings.carChaseSelections->IsActive()) return;
  LevelSkeleton::ButtonClick();
  SoundManager::Play(WhichSound::PullOver);
  settings.policeCarRef->OnPullOverCar();
}

void CarPlateUIControlller::Button_OnChase_Ram() {
  if (!settings.carChaseSelections->IsActive()) return;
  LevelSkeleton::ButtonClick();
  // The card and the chase buttons make way for the offer. Ram brings them back if the tool is
  // granted, afterAd if it isn't.
  ShowCarIDData(false);
  SetBoostButton(false);
  // Shared by both callbacks: once the ram is granted, afterAd must not bring the card and the
  // buttons back itself. Both also check their handle, as the answer may come after this component
  // is gone.
  const auto rammed = std::make_shared<bool>(false);
  OfferRewardedTool(kRamOffer,
                    [self = Handle(this), rammed] {
                      *rammed = true;
                      if (self) self->Ram();
                    },
                    {.afterAd = [self = Handle(this), rammed] {
                      if (self && !*rammed) self->ShowCarIDData(true);
                    }});
}

void CarPlateUIControlller::Ram() {
  // Logged here and not at the press, so an offer that isn't granted doesn't count for the quest.
  LogQuest(QuestEnum::QuestID_10);
  ShowCarIDData(true);
  settings.policeCarRef->OnCrashCar();
}

void CarPlateUIControlller::Button_OnTalk_LetGO() {
  if (!settings.carTalkSelections->IsActive()) return;
  LevelSkeleton::ButtonClick();
  SetTalkSelections(false);
  settings.policeCarRef->OnLetGOTalk();
}

void CarPlateUIControlller::Button_OnTalk_Fine() {
  if (!settings.carTalkSelections->IsActive()) return;
  LevelSkeleton::ButtonClick();
  // The buttons go at once although the verdict waits for the printer, so no second verdict can be
  // pressed during those three seconds.
  SetTalkSelections(false);
  settings.pullOverSlipController->ActivateSlip();
  After(kFineSeconds, [this] {
    settings.pullOverSlipController->ResetSlip();
    settings.policeCarRef->OnTicketTalk();
  });
}

void CarPlateUIControlller::Button_OnTalk_Arrest() {
  if (!settings.carTalkSelections->IsActive()) return;
  LevelSkeleton::ButtonClick();
  SetTalkSelections(false);
  settings.policeCarRef->OnArrestTalk();
}

}  // namespace kestrow::CarPlateCheck
