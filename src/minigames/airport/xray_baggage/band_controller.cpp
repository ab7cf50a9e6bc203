/*
 * Plays one passenger's step at the belt as tweens and routines. SetCurrents picks the passenger,
 * bag and picture, and has to run before GoToXray, which starts the walk, the camera's turn and
 * the scan side by side. The end of the scan shows the verdict and the decision buttons.
 * FinishStep then starts a routine that lets the passenger go or arrests them, loads the next step
 * and hides what this one used. The four events tell listeners how far the step has come.
 */
#include "minigames/airport/xray_baggage/band_controller.h"

#include "core/util/sound/sound_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"
#include "minigames/airport/xray_baggage/xray_level_manager.h"
#include "minigames/airport/xray_baggage/xray_ui_manager.h"

namespace kestrow::XrayBaggage {
namespace {

const Vec3 kAlongTheBelt{0, 90, 0};
const Vec3 kFacingThePlayer{0, 180, 0};
const Vec2 kScanTop{0, 0.45f};
constexpr float kSweepSeconds = 0.3f;

}  // namespace

void BandController::Reseting() {
  settings.uiManager->ClearObjectNames();
  settings.cam->SetEuler(settings.camTargetRots.entry);
}

void BandController::SetCurrents() {
  const int step = settings.levelManager->GetCurrentStep();
  currentCharacter_ = settings.charManager->GetController(settings.levelManager->GetCharacterIndex(step));
  currentBaggage_ = settings.baggageManager->GetBaggage(settings.levelManager->GetBaggageIndex(step));
  currentXray_ = RectOf(settings.xrayManager->GetXrayPanel(settings.levelManager->GetXrayItemIndex(step)));
  settings.uiManager->ClearObjectNames();
}

void BandController::GoToXray() {
  CharacterGoToEnd();
  // Without weight the rig no longer holds the hand to its target, so the walk clip has the arm;
  // the bag travels by its own tweens from here.
  currentCharacter_->settings.rig->weight = 0;
  settings.policeAnim->GetNode().SetActive(false);
  // Set to the overview first, because the step before may have left the camera elsewhere: after a
  // level's last passenger it turns to the scanner.
  tween::Rotate(settings.cam->SetEuler(settings.camTargetRots.entry), settings.camTargetRots.scanner,
                settings.moveXrayDuration)
      .SetEase(Ease::InOutSine);

  currentXray_->GetNode().SetActive(true);
  currentXray_->SetAnchoredPosition(settings.xrayPosses.entry);
  tween::MoveAnchored(*currentXray_, settings.xrayPosses.scanner, settings.moveXrayDuration)
      .SetEase(Ease::InOutSine);
  settings.scanUI->SetAnchoredPosition(kScanTop);
  // Undoes the half turn that the last scan left on the bar.
  settings.scanUI->GetNode().SetLocalEuler({});
  RunBagThroughScanner();
  scanStarted.Fire();
}

void BandController::CharacterGoToEnd() {
  Node& passenger = currentCharacter_->GetNode();
  currentCharacter_->settings.body->CrossFade("Walk", 0.1f);
  tween::Rotate(passenger, kAlongTheBelt, settings.charRotateDuration);
  tween::Move(passenger, settings.charLineEnd, settings.charMoveDuration)
      .SetEase(Ease::Linear)
      .OnComplete([this, &passenger] {
        tween::Rotate(passenger, kFacingThePlayer, settings.charRotateDuration);
        currentCharacter_->settings.body->CrossFade("Idle", 0.1f);
      });
}

// The parts play one after another, so with the default times the verdict comes after 0.2 + 1.2 +
// 0.3 + 0.3 = 2.0 s. The passenger's walk takes 1.7 s beside it, so they stand at the belt by
// then; a longer charMoveDuration could let the verdict's clip be overtaken by the "Idle" that
// ends the walk.
void BandController::RunBagThroughScanner() {
  Sequence(*this)
      .Append(tween::Jump(*currentBaggage_, settings.bandPosses.entry, 0.2f, {.height = 0.2f}))
      .AppendCallback([] { SoundManager::Play(WhichSound::Xray); })
      .Append(tween::Move(*currentBaggage_, settings.bandPosses.scanner, settings.moveXrayDuration)
                  .SetEase(Ease::Linear))
      .Append(tween::MoveAnchored(*settings.scanUI, -kScanTop, kSweepSeconds))
      .AppendCallback([this] {
        // Turned over at the bottom, so that the wake trails below the line on the way up as it
        // did above it on the way down.
        settings.scanUI->GetNode().SetLocalEuler({180, 0, 0});
      })
      .Append(tween::MoveAnchored(*settings.scanUI, kScanTop, kSweepSeconds))
      .OnComplete([this] { ShowVerdict(); });
}

void BandController::ShowVerdict() {
  settings.uiManager->SetObjectNames(
      settings.levelManager->GetXrayItemIndex(settings.levelManager->GetCurrentStep()));
  settings.uiManager->SetScreenUI(settings.levelManager->CheckCurrentCharacterGuilty());
  settings.uiManager->SetActiveArrestCanvas(true);
  settings.alert->CrossFade(settings.levelManager->CheckCurrentCharacterGuilty() ? "Bad" : "Good", 0.1f);
  scanFinished.Fire();
}

void BandController::FinishStep(bool isGood) {
  // A decision is dropped while the belt is inactive.
  if (!GetNode().IsActive()) return;
  tween::Rotate(*settings.cam, settings.camTargetRots.exit, settings.exitXrayDuration);
  currentCharacter_->settings.body->CrossFade(isGood ? "Happy Idle" : "Sad Idle", 0.05f);
  // Set at once, not tweened, so that whatever follows starts from a known facing.
  currentCharacter_->GetNode().SetEuler(kFacingThePlayer);
  tween::MoveAnchored(*currentXray_, settings.xrayPosses.exit, settings.exitXrayDuration);
  tween::Move(*currentBaggage_, settings.bandPosses.exit, settings.exitXrayDuration);
  settings.uiManager->ResetScreenUI();
  StartRoutine(StartEndAnimations(isGood));
  decided.Fire();
}

Routine BandController::StartEndAnimations(bool isGood) {
  settings.uiManager->SetActiveArrestCanvas(false);
  // Letting someone go uses a move up too, and the officer comes either way.
  const TakeDownMove move = settings.takeDowns->Next();
  // Ends the look at the officer, so the aim no longer bends the head away from the clips that
  // follow.
  currentCharacter_->settings.lookAt->weight = 0;
  settings.takeDowns->Stand(move, currentCharacter_->GetNode());
  co_await Seconds(0.3f);

  settings.uiManager->ClearObjectNames();
  if (isGood) {
    co_await LetGo();
  } else {
    co_await Arrest(move);
  }

  // Steps count from 0, so the last is kPassengersPerLevel - 1. Read before LoadNextStep, while
  // the level manager still stands at this passenger.
  const bool wasLast = settings.levelManager->GetCurrentStep() == kPassengersPerLevel - 1;
  tween::Rotate(*settings.cam, wasLast ? settings.camTargetRots.scanner : settings.camTargetRots.entry,
                settings.exitXrayDuration);
  settings.levelManager->GetNewCharacters();
  co_await Seconds(0.5f);

  settings.levelManager->LoadNextStep();
  // Hides whatever the current handles name by now, so SetCurrents must not take the next
  // passenger before these lines have run.
  currentCharacter_->GetNode().SetActive(false);
  currentBaggage_->SetActive(false);
  settings.policeAnim->GetNode().SetActive(false);
}

// With the default times the turn and the walk last 0.15 + 1.7 / 2 = 1.0 s, just what the routine
// waits for. Longer durations in the settings need a longer wait here, or the level moves on while
// the passenger is still walking.
Routine BandController::LetGo() {
  Node& passenger = currentCharacter_->GetNode();
  Sequence(passenger)
      .Append(tween::Rotate(passenger, kAlongTheBelt, settings.charRotateDuration))
      .Append(
          tween::Move(passenger, settings.charLineExit, settings.charMoveDuration / 2).SetEase(Ease::Linear));
  currentCharacter_->settings.head->CrossFade("Smile", 0.1f);
  walkingOff.Fire();
  co_await Seconds(1);
}

Routine BandController::Arrest(TakeDownMove move) {
  const TakeDown& takeDown = TakeDownOf(move);
  settings.takeDowns->Play(move, {currentCharacter_->settings.body});
  if (takeDown.cameraRotation) {
    // The take-down's angles are either the world's or relative to the camera's parent; the flag
    // picks the tween that reads them so.
    const auto turn = takeDown.cameraInWorld ? tween::Rotate : tween::RotateLocal;
    turn(*settings.cam, *takeDown.cameraRotation, 2 * settings.exitXrayDuration);
  }
  co_await Seconds(takeDown.seconds + 0.2f);
}

}  // namespace kestrow::XrayBaggage
