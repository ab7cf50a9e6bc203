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
  uiManager->ClearObjectNames();
  cam->SetEuler(camTargetRots.entry);
}

void BandController::SetCurrents() {
  const int step = levelManager->GetCurrentStep();
  currentCharacter_ = charManager->GetController(levelManager->GetCharacterIndex(step));
  currentBaggage_ = baggageManager->GetBaggage(levelManager->GetBaggageIndex(step));
  currentXray_ = RectOf(xrayManager->GetXrayPanel(levelManager->GetXrayItemIndex(step)));
  uiManager->ClearObjectNames();
}

void BandController::GoToXray() {
  CharacterGoToEnd();
  currentCharacter_->rig->weight = 0;
  policeAnim->GetNode().SetActive(false);
  tween::Rotate(cam->SetEuler(camTargetRots.entry), camTargetRots.scanner, moveXrayDuration)
      .SetEase(Ease::InOutSine);

  currentXray_->GetNode().SetActive(true);
  currentXray_->SetAnchoredPosition(xrayPosses.entry);
  tween::MoveAnchored(*currentXray_, xrayPosses.scanner, moveXrayDuration).SetEase(Ease::InOutSine);
  scanUI->SetAnchoredPosition(kScanTop);
  scanUI->GetNode().SetLocalEuler({});
  RunBagThroughScanner();
  scanStarted.Fire();
}

void BandController::CharacterGoToEnd() {
  Node& passenger = currentCharacter_->GetNode();
  currentCharacter_->body->CrossFade("Walk", 0.1f);
  tween::Rotate(passenger, kAlongTheBelt, charRotateDuration);
  tween::Move(passenger, charLineEnd, charMoveDuration).SetEase(Ease::Linear).OnComplete([this, &passenger] {
    tween::Rotate(passenger, kFacingThePlayer, charRotateDuration);
    currentCharacter_->body->CrossFade("Idle", 0.1f);
  });
}

void BandController::RunBagThroughScanner() {
  Sequence(*this)
      .Append(tween::Jump(*currentBaggage_, bandPosses.entry, 0.2f, {.height = 0.2f}))
      .AppendCallback([] { SoundManager::Play(WhichSound::Xray); })
      .Append(tween::Move(*currentBaggage_, bandPosses.scanner, moveXrayDuration).SetEase(Ease::Linear))
      .Append(tween::MoveAnchored(*scanUI, -kScanTop, kSweepSeconds))
      .AppendCallback([this] {
        scanUI->GetNode().SetLocalEuler({180, 0, 0});
      })
      .Append(tween::MoveAnchored(*scanUI, kScanTop, kSweepSeconds))
      .OnComplete([this] { ShowVerdict(); });
}

void BandController::ShowVerdict() {
  uiManager->SetObjectNames(levelManager->GetXrayItemIndex(levelManager->GetCurrentStep()));
  uiManager->SetScreenUI(levelManager->CheckCurrentCharacterGuilty());
  uiManager->SetActiveArrestCanvas(true);
  alert->CrossFade(levelManager->CheckCurrentCharacterGuilty() ? "Bad" : "Good", 0.1f);
  scanFinished.Fire();
}

void BandController::FinishStep(bool isGood) {
  if (!GetNode().IsActive()) return;
  tween::Rotate(*cam, camTargetRots.exit, exitXrayDuration);
  currentCharacter_->body->CrossFade(isGood ? "Happy Idle" : "Sad Idle", 0.05f);
  currentCharacter_->GetNode().SetEuler(kFacingThePlayer);
  tween::MoveAnchored(*currentXray_, xrayPosses.exit, exitXrayDuration);
  tween::Move(*currentBaggage_, bandPosses.exit, exitXrayDuration);
  uiManager->ResetScreenUI();
  StartRoutine(StartEndAnimations(isGood));
  decided.Fire();
}

Routine BandController::StartEndAnimations(bool isGood) {
  uiManager->SetActiveArrestCanvas(false);
  // Letting someone go uses a move up too, and the officer comes either way.
  const TakeDownMove move = takeDowns->Next();
  currentCharacter_->lookAt->weight = 0;
  takeDowns->Stand(move, currentCharacter_->GetNode());
  co_await Seconds(0.3f);

  uiManager->ClearObjectNames();
  if (isGood) {
    co_await LetGo();
  } else {
    co_await Arrest(move);
  }

  const bool wasLast = levelManager->GetCurrentStep() == kPassengersPerLevel - 1;
  tween::Rotate(*cam, wasLast ? camTargetRots.scanner : camTargetRots.entry, exitXrayDuration);
  levelManager->GetNewCharacters();
  co_await Seconds(0.5f);

  levelManager->LoadNextStep();
  currentCharacter_->GetNode().SetActive(false);
  currentBaggage_->SetActive(false);
  policeAnim->GetNode().SetActive(false);
}

Routine BandController::LetGo() {
  Node& passenger = currentCharacter_->GetNode();
  Sequence(passenger)
      .Append(tween::Rotate(passenger, kAlongTheBelt, charRotateDuration))
      .Append(tween::Move(passenger, charLineExit, charMoveDuration / 2).SetEase(Ease::Linear));
  currentCharacter_->head->CrossFade("Smile", 0.1f);
  walkingOff.Fire();
  co_await Seconds(1);
}

Routine BandController::Arrest(TakeDownMove move) {
  const TakeDown& takeDown = TakeDownOf(move);
  takeDowns->Play(move, {currentCharacter_->body});
  if (takeDown.cameraRotation) {
    const auto turn = takeDown.cameraInWorld ? tween::Rotate : tween::RotateLocal;
    turn(*cam, *takeDown.cameraRotation, 2 * exitXrayDuration);
  }
  co_await Seconds(takeDown.seconds + 0.2f);
}

}  // namespace kestrow::XrayBaggage
