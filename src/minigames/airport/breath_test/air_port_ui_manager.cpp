/*
 * Shows the HUD's side of a decision and passes the player's choice to the root. `OpenButtons`
 * puts up the passenger's line and the panel; a click goes through the ad gate, and the gate's
 * callback hides the panel and calls the root. The ticks are placed by the root's tally, read
 * afresh at each call, so this class keeps no count of decisions itself.
 */
#include "minigames/airport/breath_test/air_port_ui_manager.h"

#include "engine/tween/tweens.h"
#include "minigames/airport/breath_test/air_port_manager.h"

namespace kestrow::BreathTest {
namespace {

constexpr float kHintAfter = 0.8f;
constexpr float kHintSeconds = 0.4f;
constexpr float kHintScale = 1.75f;
constexpr float kTickSeconds = 0.3f;
constexpr float kTickStagger = 0.2f;
/// A tick's change of colour, as it is decided or becomes current.
constexpr float kTickToneSeconds = 0.4f;

}  // namespace

void AirPortUIManager::Reset() {
  adGate_.Reset();
  settings.buttons->SetActive(false);
  settings.tickUI->toneSeconds = kTickToneSeconds;
  OpenTutorial();
  OpenTopUI();
}

void AirPortUIManager::OpenTutorial() {
  settings.tutorial->SetActive(true).SetLocalScale(0);
  tween::Scale(*settings.tutorial, kHintScale, kHintSeconds).SetDelay(kHintAfter).SetEase(Ease::OutBack);
}

void AirPortUIManager::CloseTutorial() {
  // The hint is still waiting or growing for its first 1.2 s (0.8 + 0.4), so a close in that time
  // has to stop the tween as well as hide the node.
  tween::Kill(*settings.tutorial);
  settings.tutorial->SetActive(false);
}

void AirPortUIManager::OpenTopUI() {
  for (int i = 0; i < settings.tickUI->Count(); ++i) {
    Node& tick = settings.tickUI->Marker(i).SetActive(true).SetLocalScale(0);
    tween::Scale(tick, 1, kTickSeconds).SetDelay(kTickStagger * i).SetEase(Ease::OutBack);
  }
  settings.tickUI->SetCurrent(-1);
  SetCurrentTopUI();
}

// The count of decisions is also the index of the next tick: after one decision, tick 1 is
// current. After the third, 3 is out of range and nothing changes.
void AirPortUIManager::SetCurrentTopUI() {
  if (settings.tally.Decided() < settings.tickUI->Count())
    settings.tickUI->SetCurrent(settings.tally.Decided());
}

// Before the decision is tallied, so its tick is the first not yet decided. The next tick becomes current
// only as the next passenger comes, with `SetCurrentTopUI`.
void AirPortUIManager::ChangeTopUI(bool isCorrect) {
  if (settings.tally.Decided() >= settings.tickUI->Count()) return;
  settings.tickUI->Decide(settings.tally.Decided(), isCorrect, true);
}

void AirPortUIManager::OpenButtons(AirPortCharacter& passenger) {
  settings.airPortManager->OpenBubble(passenger.GetTalkingString());
  // Set before the panel shows, because both press handlers dereference it.
  currentPassenger_ = passenger;
  settings.buttons->SetActive(true);
}

// Works on the buttons within the panel, whereas `CloseButtonEnables` hides the panel round them
// and leaves their own state alone.
void AirPortUIManager::OpenButtonEnables() {
  for (const Handle<Node>& button : settings.decideButtons) button->SetActive(true);
}

void AirPortUIManager::CloseButtonEnables() { settings.buttons->SetActive(false); }

void AirPortUIManager::OnArrestButtonClick() {
  PlayButtonSoundVibration();
  // The gate decides when the choice goes through, so the first callback holds a handle and does
  // nothing if this component has gone by then.
  adGate_.Decide(
      [self = Handle(this)] {
        if (self) self->OnArrestPressed();
      },
      [this] { CloseButtonEnables(); });
}

void AirPortUIManager::OnLetGoButtonClick() {
  PlayButtonSoundVibration();
  adGate_.Decide(
      [self = Handle(this)] {
        if (self) self->OnLetGOPressed();
      },
      [this] { CloseButtonEnables(); });
}

void AirPortUIManager::OnArrestPressed() {
  // Hidden before the root judges, so the panel is down while the decision is carried out.
  CloseButtonEnables();
  settings.airPortManager->ArrestPassenger(*currentPassenger_);
}

void AirPortUIManager::OnLetGOPressed() {
  CloseButtonEnables();
  settings.airPortManager->LetGoPassenger(*currentPassenger_);
}

void AirPortUIManager::PlayButtonSoundVibration() { LevelSkeleton::ButtonClick(); }

}  // namespace kestrow::BreathTest
