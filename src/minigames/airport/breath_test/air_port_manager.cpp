#include "minigames/airport/breath_test/air_port_manager.h"

#include "engine/input/input.h"
#include "engine/tween/tweens.h"
#include "minigames/airport/breath_test/air_port_que_manager.h"
#include "minigames/airport/breath_test/air_port_ui_manager.h"
#include "minigames/airport/breath_test/dizzy_meter_manager.h"

namespace kestrow::BreathTest {
namespace {

constexpr float kFaceFirst = 0.3f;
constexpr float kLookCloser = 3;
constexpr float kZoomSeconds = 0.6f;
constexpr float kZoomBackSeconds = 0.85f;
/// The field of view shrinks by this share of itself.
constexpr float kZoom = 1 / 7.142857f;
/// Both take-downs are over by then.
constexpr float kNextAfterArrest = 4;
const Vec3 kFacingTheExit{0, 90, 0};
constexpr float kTurnSeconds = 0.3f;
constexpr float kWalkAfter = 0.2f;
constexpr float kWalkSeconds = 1;
constexpr float kWalkOff = 5;

}  // namespace

void AirPortManager::SetDays(std::vector<QueueCharsByDay> days) {
  queueCharsByDay_ = std::move(days);
  currentDay_ = VariantOf(kBreathTestTable, queueCharsByDay_);
}

void AirPortManager::OnLevelInit() {
  settings.uiManager->Reset();
  isGameOn_ = false;
  settings.activeCam->GetNode().SetActive(true);
  Init();
}

void AirPortManager::Init() {
  level_.Begin(kPassengersPerDay);
  settings.queManager->SetQueue(settings.tmpLevelChars);
  settings.dizzyMeter->ResetDizzyMeter();
  isStarted_ = true;
}

void AirPortManager::OnLevelClose() {
  for (const Handle<AirPortCharacter>& passenger : settings.tmpLevelChars) {
    if (passenger) passenger->GetNode().SetActive(false);
  }
  settings.activeCam->GetNode().SetActive(false);
  level_.Close();
}

void AirPortManager::OnUpdate() {
  if (!isStarted_ || isGameOn_ || LevelSkeleton::IsCaptainSpeaking() || !Pointer::WentDown()) return;
  PressedToStartQueue();
}

void AirPortManager::PressedToStartQueue() {
  isGameOn_ = true;
  settings.queManager->MoveCharacters();
  if (settings.uiManager->settings.tutorial->IsActive()) settings.uiManager->CloseTutorial();
}

void AirPortManager::OpenDizzyMeter(AirPortCharacter& passenger) {
  passenger.PlayFaceAnimation("Shock");
  After(kFaceFirst, [this, who = Handle(passenger)] {
    if (!who) return;
    settings.dizzyMeter->OpenDizzyMeter(*who);
    CamFowAnimation(kLookCloser);
  });
}

void AirPortManager::DizzyMeterResultsOut(AirPortCharacter& passenger) {
  settings.uiManager->OpenButtons(passenger);
  settings.uiManager->OpenButtonEnables();
  passenger.DizzMeterOut();
  spoke.Fire(passenger);
}

void AirPortManager::OpenBubble(const kit::Text& text) {
  settings.talkBubble->GetNode().SetActive(true);
  settings.talkBubble->OpenBubble(text);
}

void AirPortManager::CloseBubble() { settings.talkBubble->CloseBubble(); }

void AirPortManager::CamFowAnimation(float delayDuration) {
  Camera& camera = *settings.activeCam;
  const float wide = camera.fieldOfView;
  tween::Field(camera, &Camera::fieldOfView, wide - wide * kZoom, kZoomSeconds);
  tween::Field(camera, &Camera::fieldOfView, wide, kZoomBackSeconds).SetDelay(delayDuration);
}

bool AirPortManager::Judge(AirPortCharacter& passenger, bool arrested) {
  CloseBubble();
  const bool right = arrested == passenger.IsDrunk();
  LevelSkeleton::Radio(right);
  passenger.PlayFaceAnimation(arrested ? "Shock" : "Idle");
  settings.uiManager->ChangeTopUI(right);
  level_.Tally(right);
  return right;
}

// A wanted passenger is reported only when rightly arrested, after the take-down has begun.
void AirPortManager::ArrestPassenger(AirPortCharacter& passenger) {
  const bool right = Judge(passenger, true);
  judged.Fire(passenger, true);
  settings.dizzyMeter->SetActiveness(false);
  settings.airportArrestAnimationController->PlayNext(
      {.body = passenger.animator(), .rig = passenger.charRig()});
  if (LostByWrongs()) return EndGame(false, passenger.settings.drunkNess);
  After(kNextAfterArrest, [this, drunkness = passenger.settings.drunkNess] {
    settings.queManager->MoveCharacters();
    settings.uiManager->SetCurrentTopUI();
    if (AllDecided()) EndGame(level_.Passed(), drunkness);
  });
  if (right && passenger.settings.isWanted) LevelSkeleton::Captured(passenger.settings.wantedPersonID);
}

// A let-go that loses leaves the passenger standing at the analyser.
void AirPortManager::LetGoPassenger(AirPortCharacter& passenger) {
  Judge(passenger, false);
  judged.Fire(passenger, false);
  if (LostByWrongs()) return EndGame(false, passenger.settings.drunkNess);
  MovePassengerOutScreen(passenger);
  // The analyser stays up for the next passenger, but not the verdict of the one who leaves.
  settings.dizzyMeter->meter.ClearVerdict();
  settings.queManager->MoveCharacters();
  settings.uiManager->SetCurrentTopUI();
  if (AllDecided()) EndGame(level_.Passed(), passenger.settings.drunkNess);
}

void AirPortManager::MovePassengerOutScreen(AirPortCharacter& passenger) {
  Node& node = passenger.GetNode();
  tween::Rotate(node, kFacingTheExit, kTurnSeconds);
  tween::Move(node, Axis::X, kWalkOff, kWalkSeconds)
      .SetRelative()
      .SetDelay(kWalkAfter)
      .SetEase(Ease::Linear)
      .OnStart([who = Handle(passenger)] { who->PlayAnim("Walk"); })
      .OnComplete([&node] { node.SetActive(false); });
}

void AirPortManager::EndGame(bool isSuccess, int drunkness) {
  if (isSuccess) {
    level_.End(true);
  } else {
    // The kinds look swapped, and are as the game has them: a drunk let go gives `Innocent`'s headlines and a
    // sober one arrested `Alcohol`'s. The fail panel's words of both kinds are written to read well for
    // either blunder.
    level_.End(false, {.headline = drunkness != 0 ? FailNewsTitle::Innocent : FailNewsTitle::Alcohol});
  }
}

}  // namespace kestrow::BreathTest
