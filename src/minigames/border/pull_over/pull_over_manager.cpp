#include "minigames/border/pull_over/pull_over_manager.h"

#include "art/ui/text.h"
#include "core/util/sound/sound_manager.h"
#include "engine/tween/tweens.h"
#include "minigames/border/pull_over/air_plane_flight.h"
#include "minigames/border/pull_over/pull_over_car_controller.h"
#include "minigames/border/pull_over/pull_over_character.h"
#include "minigames/border/pull_over/pull_over_dialog.h"
#include "minigames/border/pull_over/pull_over_dizzy_meter.h"
#include "minigames/border/pull_over/pull_over_ray_controller.h"
#include "minigames/border/pull_over/pull_over_spike.h"
#include "minigames/border/pull_over/pull_over_ui_controller.h"
#include "minigames/common/chosen.h"
#include "minigames/common/hand_search/hand_drag_search.h"
#include "minigames/common/ticket_printer.h"
#include "shell/needs/quests.h"

namespace kestrow::PullOver {
namespace {

constexpr float kPoints = 0.5f;

// Stopping a car, in the scene's own space: the road's ground lies near y -1.5.
const Vec3 kPulledOverCamAt{-7.47f, 4.1f, -6.96f}, kPulledOverCamTurn{13.882f, 31.442f, 0};
constexpr float kPulledOverCamSeconds = 0.3f;
const Vec3 kPoliceCarPulledOver{-1.07f, -1.46f, 2.21f};
constexpr float kPoliceCarSeconds = 1;
const Vec3 kStopSpot{-0.35f, -1.57f, 3.55f};
constexpr float kToStopSeconds = 1;
constexpr float kCarStopCueAfter = 0.35f, kTalkAfterStop = 1;
const Vec3 kSpikeCamAt{-6.36f, 4.46f, -7}, kSpikeCamTurn{19.221f, 18.577f, 0};
constexpr float kSpikeCamSeconds = 0.4f;
constexpr float kToSpikeSpeed = 60;  ///< Of the car's local z, a second.
constexpr float kPastSpikeZ = 0.5f, kPastSpikeSeconds = 0.4f;
constexpr float kBurstShakeSeconds = 0.75f, kBurstShake = 6;
constexpr float kSnapToStopAfter = 0.5f;

// At the window.
constexpr float kSeatAfterCut = 1;
const Vec3 kPoliceCarAside{-11.72f, -1.24f, 4.72f}, kPoliceCarAsideTurn{0, 114.403f, 0};
constexpr float kLeaveAfter = 1, kEscapeAfter = 0.5f, kLeaveSeconds = 1, kLeaveBy = -8;
constexpr int kTextPoliceLine = 715;
constexpr float kBreathAfter = 0.3f, kZoomBackAfter = 4;
const Vec3 kBreathAtMouth{0.2025f, 0.0278f, -0.0226f};
constexpr float kBlowSeries = 0.15f, kSecondBlowAfter = 2, kSteadyVerdictAfter = 1;
constexpr float kSearchLineSeconds = 2, kSearchCutAfter = 2, kSearchAfter = 2.5f;
const Vec3 kStandingTurn{0, 90, 0};
constexpr float kStepOut = 0.936f, kStandingY = -1.45f;
// The gloves start at his head, between him and the camera, and the finger takes them down over him: clear of
// what he hides at the chest, since a thing that the gloves start on is never counted as met.
constexpr float kHandsAtHeight = 1.4f, kHandsBeforeBody = 0.6f;
constexpr float kSearchLookAt = 1.0f;
constexpr float kAfterCut = 0.5f;
constexpr float kArrestLineSeconds = 1.3f, kArrestCutAfter = 2, kArrestSceneAfter = 2.5f;
constexpr float kZoomIn = 1 / 7.142857f, kZoomInSeconds = 0.6f, kZoomOutSeconds = 0.85f;
constexpr float kChaseOfferAfter = 0.5f;
const Vec3 kCuffedTurn{0, 270, 0};
constexpr float kCuffedY = -1.5f, kCuffCueAfter = 0.5f, kCuffSeries = 0.15f;
/// How much further from the door the cuffed driver stands than one who steps out: at the stepping-out
/// place his face was pressed into the car's flank.
constexpr float kCuffedClearance = 0.45f;
/// From his feet: to his right, up and back (away from his car), over the shoulder of an officer behind him.
const Vec3 kCuffCamAside{1.7f, 1.55f, -1.7f};
constexpr float kCuffedLookAt = 1.1f;
constexpr float kInnocentFineDelay = 3, kFailDelay = 2;

// The next stop.
constexpr float kNextCutAfter = 2.5f, kNextStopAfter = 3;

Vec3 Mod360(Vec3 euler) { return {std::fmod(euler.x, 360.0f), euler.y, std::fmod(euler.z, 360.0f)}; }

}  // namespace

void PullOverManager::OnLevelInit() {
  level_.Begin();
  settings._slipController->closed.Add(*this, &PullOverManager::CloseFineTicker);
  settings.dragSearch->found.Add(*this, [this](HandSearch::SearchObject& thing) {
    settings.UIController->ItemFoundText(thing.GetItemName(), thing.GetIsDangerous());
  });
  settings.dragSearch->searched.Add(*this, [this] { settings.UIController->OpenSearchButtons(); });
  BeginStop(true);
}

void PullOverManager::OnLevelClose() {
  settings.PlaneFlight->ResetFlights();
  level_.Close();
}

void PullOverManager::OnForceRestart() { BeginStop(false); }

void PullOverManager::BeginStop(bool isFirst) {
  if (stageTwoDriver_) {
    if (PullOverCharacter* character = StoppedCharacter()) character->GetNode().SetActive(false);
    stageTwoDriver_->CloseWindows();
  }
  stageTwoDriver_ = selectedDriver_ = {};
  judged_ = stopping_ = fined_ = false;
  settings.spikeController->ResetSpike();
  currentProcedure = CurrentProcedure::None;
  playerCurrentPoint_ = 0;
  if (isFirst) playedCount_ = 0;

  for (int i = 0; i < std::ssize(settings.camTransforms); ++i) {
    Node& cam = Cam(i).GetNode();
    cam.SetActive(false);
    settings.camTransforms[i].ApplyTo(cam);
  }
  ShowCam(0);
  for (const Handle<Node>& cuff : settings.handcuffs) {
    cuff->SetActive(false);
    cuff->SetParent(*settings.handcuffParent);
    cuff->SetLocalPosition({}).SetLocalEuler({}).SetLocalScale(1);
  }
  if (isFirst) settings.dizzyMeterController->ResetDizzyMeter();

  const int shown = ChosenPoliceCar(std::ssize(settings.policeCars));
  for (int i = 0; i < std::ssize(settings.policeCars); ++i) settings.policeCars[i]->SetActive(i == shown);
  tween::Kill(*settings.policeCar);
  settings.policeCar->SetPosition(settings.policeCarTransform.position)
      .SetLocalEuler(settings.policeCarTransform.rotation);
  selectedCarAnimator = settings.policeCars[shown]->Find<Animator>();

  settings.roleController->ResetController(
      isFirst ? int(DataModel::PullOverLevel) : int(DataModel::CurrentLevel), !isFirst);
  settings.UIController->Restart();
  settings.carController->ResetController();
  settings.rayController->OnReset();
  settings._slipController->ResetSlip();
  settings.dialogController->ResetDialogController();
  if (isFirst) settings.PlaneFlight->Init();
}

void PullOverManager::ShowCam(int index) { Cam(index).GetNode().SetActive(true); }

void PullOverManager::CloseTutorialHand() { settings.UIController->Activate_StageOneButtons(); }

PullOverCharacter* PullOverManager::StoppedCharacter() const {
  if (!stageTwoDriver_ || !stageTwoDriver_->GetDriver()) return nullptr;
  return stageTwoDriver_->GetDriver()->GetCharacter();
}

// ---- Stopping a car

void PullOverManager::OnPullOverButtonPressed() {
  if (stopping_ || !selectedDriver_) return;
  stopping_ = true;
  settings.rayController->CloseStageOne();
  settings.carController->StopAllCars();
  settings.UIController->DeActivate_StageOneButtons();
  PullOverAnimation();
}

void PullOverManager::PullOverAnimation() {
  tween::Move(*settings.stageCam, kPulledOverCamAt, kPulledOverCamSeconds);
  tween::Rotate(*settings.stageCam, kPulledOverCamTurn, kPulledOverCamSeconds);
  if (selectedCarAnimator) selectedCarAnimator->Play("WheelAnimation");
  SoundManager::Play(WhichSound::PullOver);
  tween::Move(*settings.policeCar, kPoliceCarPulledOver, kPoliceCarSeconds).OnComplete([this] {
    if (selectedCarAnimator) selectedCarAnimator->Play("Idle");
  });
  stageTwoDriver_ = selectedDriver_;
  PullOverCar& car = Stopped();
  car.StopTravel();
  SpeedingCheck(car);
  car.GetNode().SetActive(true);
  tween::MoveLocal(car.GetNode(), kStopSpot, kToStopSeconds);
  if (Driver* role = car.GetDriver()) role->SetIsSelectedPreviously(true);
  After(kCarStopCueAfter, [] { SoundManager::PlayRandom(WhichSound::CarStop); });
  After(kTalkAfterStop, [this] {
    Stopped().GetNode().SetActive(true);
    Stopped().StopTravel();
    StartSecondStage();
  });
}

void PullOverManager::SpikeButtonPressed() {
  if (stopping_ || !selectedDriver_) return;
  stopping_ = true;
  settings.spikeController->OpenSpike();
  stageTwoDriver_ = selectedDriver_;
  settings.rayController->CloseStageOne();
  SpikeHit();
  settings.UIController->DeActivate_StageOneButtons();
  tween::MoveLocal(Cam(0).GetNode(), kSpikeCamAt, kSpikeCamSeconds);
  tween::RotateLocal(Cam(0).GetNode(), kSpikeCamTurn, kSpikeCamSeconds);
}

void PullOverManager::SpikeHit() {
  settings.carController->StopAllCars();
  Node& car = Stopped().GetNode().SetActive(true);
  const float seconds = std::max(car.LocalPosition().z / kToSpikeSpeed, 0.0f);
  // Along its lane to the strip: z in the road's space, which is the world's in the scene that these poses
  // were made for.
  const float strip = car.Parent()->ToLocal(settings.spikeController->settings.spikeTransform->Position()).z;
  tween::MoveLocal(car, Axis::Z, strip, seconds)
      .SetEase(Ease::InSine)
      .OnComplete([this, stopped = Handle(car)] {
        SoundManager::PlayRandom(WhichSound::CarStop);
        settings.spikeController->OpenParticle(stopped->Position());
        tween::ShakeRotation(*stopped, Vec3(kBurstShake), kBurstShakeSeconds,
                             {.vibrato = 15, .randomness = 120});
        tween::MoveLocal(*stopped, Axis::Z, kPastSpikeZ, kPastSpikeSeconds).OnComplete([this, stopped] {
          stageTwoDriver_ = selectedDriver_;
          SpeedingCheck(Stopped());
          if (Driver* role = Stopped().GetDriver()) role->SetIsSelectedPreviously(true);
          StartSecondStage();
          After(kSnapToStopAfter, [stopped] {
            if (stopped) stopped->SetLocalPosition(kStopSpot);
          });
        });
      });
}

void PullOverManager::SpeedingCheck(PullOverCar& car) {
  LevelSkeleton::Radio(car.ShouldBeFined());
  if (car.ShouldBeFined()) playerCurrentPoint_ += kPoints;
}

// ---- At the window

void PullOverManager::StartSecondStage() {
  // The wipe hides the screen half a second after it starts: it starts so that it hides the change of view.
  After(kSeatAfterCut - kAfterCut, [this] { settings.UIController->PlayCutScene(); });
  After(kSeatAfterCut, [this] {
    PullOverCar& car = Stopped();
    car.OpenDriver();
    if (selectedCarAnimator) selectedCarAnimator->Play("Idle");
    settings.policeCar->SetLocalEuler(kPoliceCarAsideTurn).SetLocalPosition(kPoliceCarAside);
    Cam(0).GetNode().SetActive(false);
    Node& window = Cam(1).GetNode();
    car.settings.camPosition.ApplyTo(window);
    ShowCam(1);
    car.OpenWindow();
    PullOverCharacter* character = StoppedCharacter();
    if (!character) return;
    character->CharInCar();
    character->CharLookCamera(window.Position());
    character->TurnHeadToPolice();
    settings.dialogController->ShowDialogs(kit::Text(car.GetDriver()->GetDialogID()), true,
                                           settings.talkingBubbleDelayTimings[0],
                                           settings.talkingBubbleDelayTimings[1]);
    After(settings.talkingBubbleDelayTimings[0], [this, who = Handle(*character)] {
      SoundManager::PlayRandomSeries(WhichSound::Talk, 1);
      if (who) spoke.Fire(*who);
    });
    After(settings.talkingBubbleDelayTimings[2] + settings.talkingBubbleDelayTimings[3],
          [this] { settings.UIController->Activate_StageTwoButtons(true); });
  });
}

void PullOverManager::Leave(float delay) {
  PullOverCharacter* character = StoppedCharacter();
  if (character) {
    character->LetGo();
    tween::MoveLocal(character->GetNode(), Axis::Z, kLeaveBy, kLeaveSeconds).SetRelative().SetDelay(delay);
  }
  // Down the road, in its space as the car and the driver stand in it.
  tween::MoveLocal(Stopped().GetNode(), Axis::Z, kLeaveBy, kLeaveSeconds).SetRelative().SetDelay(delay);
  leaving.Fire(Stopped(), delay);
}

bool PullOverManager::AtTheWindow() const { return stageTwoDriver_ && StoppedCharacter(); }

// A verdict needs a driver at the window: none is there before a car is stopped, nor once the next stop has
// begun.
bool PullOverManager::TakeVerdict() { return AtTheWindow() && !std::exchange(judged_, true); }

void PullOverManager::FineTicket() {
  if (judged_ || !AtTheWindow() || std::exchange(fined_, true)) return;
  if (Stopped().ShouldBeFined()) {
    playerCurrentPoint_ += kPoints;
    LevelSkeleton::Radio(RadioFeedback::Positive);
  } else if (TakeVerdict()) {
    FailLevel(FailNewsTitle::Innocent, kInnocentFineDelay);
  }
  if (PullOverCharacter* character = StoppedCharacter()) character->PlayFaceAnimation("Shock");
  SoundManager::PlayRandom(WhichSound::MaleNo);
}

void PullOverManager::SlipToDriver() { settings._slipController->ActivateSlip(); }

void PullOverManager::CloseFineTicker() {
  if (PullOverCharacter* character = StoppedCharacter()) character->PlayFaceAnimation("Idle");
  if (!judged_) settings.UIController->Activate_StageTwoButtons(false);
}

void PullOverManager::LetGo_PhraseOne() {
  if (!TakeVerdict()) return;
  settings.dizzyMeterController->SetActiveness(false);
  Leave(kLeaveAfter);
  const float drunkness = StoppedCharacter()->GetDrunkess();
  if (drunkness == kSober) {
    playerCurrentPoint_ += kPoints;
    SuccessLevel();
  } else {
    FailLevel(drunkness == kDrunk ? FailNewsTitle::Alcohol : FailNewsTitle::Drug, kFailDelay);
  }
}

void PullOverManager::AlcoholMeter() {
  if (judged_ || !AtTheWindow() || currentProcedure != CurrentProcedure::None) return;
  currentProcedure = CurrentProcedure::DizzyMeter;
  LogQuest(QuestEnum::QuestID_26);
  StoppedCharacter()->PlayFaceAnimation("Shock");
  SoundManager::PlayRandom(WhichSound::MaleNo);
  After(kBreathAfter, [this] { StartAlcoholProcess(); });
}

void PullOverManager::StartAlcoholProcess() {
  currentProcedure = CurrentProcedure::DizzyMeter;
  settings.dizzyMeterController->OpenDizzyMeter();
  CamFowAnimation(kZoomBackAfter);
  StoppedCharacter()->HeadToAlcoholMeter([this] { MoveDizzyMeter(); });
}

void PullOverManager::MoveDizzyMeter() {
  PullOverCharacter* character = StoppedCharacter();
  if (!character) return;
  Node& mouth = character->GetMouthTransform();
  settings.dizzyMeterController->MovementAnimaiton(mouth.Position() + kBreathAtMouth, Mod360(mouth.Euler()),
                                                   [who = Handle(*character)] {
                                                     SoundManager::PlaySeries(WhichSound::Blow, kBlowSeries);
                                                     if (who) who->PlayFaceAnimation("Exale");
                                                   });
  settings.dizzyMeterController->LocalMovementAnimaiton(
      [who = Handle(*character)] {
        if (who) who->HeadToNormal();
      },
      [this] { AnalyserColorChange(); });
  After(kSecondBlowAfter, [] { SoundManager::PlaySeries(WhichSound::Blow, kBlowSeries); });
}

void PullOverManager::AnalyserColorChange() {
  const bool toRed = StoppedCharacter()->GetDrunkess() == kDrunk;
  settings.dizzyMeterController->PlayAnimation(toRed);
  SoundManager::Play(WhichSound::AlkolMetreSonucs);
  After(kSteadyVerdictAfter, [this, toRed] {
    if (GetNode().IsActive()) settings.dizzyMeterController->OpenStaticAnimation(toRed);
  });
  LevelSkeleton::Radio(RadioFeedback::Warning);
  settings.UIController->OpenDizzyMeterButtons();
}

void PullOverManager::LetGo_DizzyMeter() {
  if (!TakeVerdict()) return;
  settings.dizzyMeterController->SetActiveness(false);
  Leave(kLeaveAfter);
  if (StoppedCharacter()->GetDrunkess() == kDrunk) return FailLevel(FailNewsTitle::Alcohol, kFailDelay);
  playerCurrentPoint_ += kPoints;
  SuccessLevel();
}

void PullOverManager::WeedSearch() {
  if (judged_ || !AtTheWindow() || currentProcedure != CurrentProcedure::None) return;
  currentProcedure = CurrentProcedure::HandSearching;
  StoppedCharacter()->PlayFaceAnimation("Shock");
  settings.dizzyMeterController->SetActiveness(false);
  SoundManager::PlayRandom(WhichSound::MaleNo);
  settings.dialogController->ShowDialogs(kit::Text(kTextPoliceLine), false, 0, kSearchLineSeconds);
  After(kSearchCutAfter, [this] { settings.UIController->PlayCutScene(); });
  After(kSearchAfter, [this] { HandSearch(); });
}

void PullOverManager::HandSearch() {
  PullOverCharacter& character = *StoppedCharacter();
  character.SearchDriver();
  character.OpenWeapon();
  Node& body = character.GetNode();
  const Vec3 at = body.LocalPosition();
  body.SetLocalEuler(kStandingTurn).SetLocalPosition({at.x + kStepOut, kStandingY, at.z});
  Cam(1).GetNode().SetActive(false);
  // Turned as the window's camera was, then onto the driver who has stepped out, so that the whole of him
  // that the gloves go over is in view.
  const Node& road = *body.Parent();
  Cam(2)
      .GetNode()
      .SetRotation(Cam(1).GetNode().Rotation())
      .LookAt(road.ToWorld(body.LocalPosition() + kUp * kSearchLookAt));
  ShowCam(2);
  const Vec3 head = road.ToWorld(body.LocalPosition() + kUp * kHandsAtHeight);
  const Vec3 towardEye = Normalized(Cam(2).GetNode().Position() - head);
  settings.dragSearch->StartHand(head + towardEye * kHandsBeforeBody);
  searchBegun.Fire();
}

void PullOverManager::PutDriverBackInCar() {
  Stopped().OpenDriver();
  PullOverCharacter& character = *StoppedCharacter();
  character.CloseWeapon();
  character.CharInCar();
  character.LetGo();
}

void PullOverManager::LetGo_BodySearch() {
  if (!TakeVerdict()) return;
  settings.UIController->PlayCutScene();
  After(kAfterCut, [this] {
    settings.dizzyMeterController->SetActiveness(false);
    PutDriverBackInCar();
    Cam(2).GetNode().SetActive(false);
    ShowCam(1);
    Leave(kLeaveAfter);
    if (StoppedCharacter()->GetShouldSearched()) return FailLevel(FailNewsTitle::Drug, kFailDelay);
    playerCurrentPoint_ += kPoints;
    SuccessLevel();
  });
}

void PullOverManager::ArrestDangerousItemHolder() {
  if (!TakeVerdict()) return;
  settings.UIController->PlayCutScene();
  After(kAfterCut, [this] {
    ShowCam(1);
    StoppedCharacter()->CloseWeapon();
    Cam(2).GetNode().SetActive(false);
    if (Stopped().GetDriver()->GetisRunner()) return Escape(true);
    SetArrestScene();
  });
}

void PullOverManager::ArrestDriverAlcohol() {
  if (!TakeVerdict()) return;
  settings.dialogController->ShowDialogs(kit::Text(kTextPoliceLine), false, 0, kArrestLineSeconds);
  StoppedCharacter()->PlayFaceAnimation("Shock");
  SoundManager::PlayRandom(WhichSound::MaleNo);
  settings.dizzyMeterController->SetActiveness(false);
  LogQuest(QuestEnum::QuestID_15);
  if (Stopped().GetDriver()->GetisRunner()) return Escape(false);
  After(kArrestCutAfter, [this] { settings.UIController->PlayCutScene(); });
  After(kArrestSceneAfter, [this] { SetArrestScene(); });
}

// A runner floors it as soon as the cuffs come out, whatever he did or carries.
void PullOverManager::Escape(bool afterSearch) {
  if (afterSearch) settings.dizzyMeterController->SetActiveness(false);
  // The officer's "step out of the car" would stay up over a car that is already pulling away.
  After(kEscapeAfter, [this] {
    for (const Handle<PullOverTalkBubble>& bubble : settings.dialogController->policeBubbles)
      settings.dialogController->CloseBubble(bubble->GetNode());
  });
  PutDriverBackInCar();
  Leave(kEscapeAfter);
  PullOverCharacter& character = *StoppedCharacter();
  fled.Fire(character);
  const auto handOver = [this] {
    DataModel::ChaseCarIndex = Stopped().settings.carValue;
    settings.UIController->OpenDriverEscapeUI();
    ConnectionToChaseLevel();
  };
  if (afterSearch) return handOver();
  After(kEscapeAfter + kLeaveSeconds, handOver);
}

void PullOverManager::ConnectionToChaseLevel() {
  level_.MoveOn();
  After(kChaseOfferAfter, [] { LevelSkeleton::OfferChase(false); });
  LevelSkeleton::Radio(RadioFeedback::Positive);
}

void PullOverManager::SetArrestScene() {
  PullOverCharacter& character = *StoppedCharacter();
  character.ArrestedChar(settings.handcuffs);
  Node& body = character.GetNode();
  body.SetLocalEuler(kCuffedTurn);
  for (const Handle<Node>& cuff : settings.handcuffs) cuff->SetActive(true);
  const Vec3 at = body.LocalPosition();
  body.SetLocalPosition({at.x + kStepOut + kCuffedClearance, kCuffedY, at.z});
  After(kCuffCueAfter, [] { SoundManager::PlaySeries(WhichSound::Kelepce, kCuffSeries); });
  // Behind him to his right as he faces his car: the cuffs at his back and his face turned to the side both
  // in view, where from straight behind only the back of his head showed.
  const Vec3 feet = body.Position();
  Cam(1)
      .GetNode()
      .SetPosition(feet + body.Right() * kCuffCamAside.x + kUp * kCuffCamAside.y +
                   body.Forward() * kCuffCamAside.z)
      .LookAt(feet + kUp * kCuffedLookAt);
  switch (currentProcedure) {
    case CurrentProcedure::HandSearching:
      if (!character.GetShouldSearched()) return FailLevel(FailNewsTitle::Innocent, kFailDelay);
      break;
    case CurrentProcedure::DizzyMeter:
      if (character.GetDrunkess() != kDrunk) return FailLevel(FailNewsTitle::Innocent, kFailDelay);
      break;
    case CurrentProcedure::None: return;
  }
  playerCurrentPoint_ = 1;
  SuccessLevel();
}

void PullOverManager::CamFowAnimation(float delay) {
  for (int i = 1; i < std::ssize(settings.cams); ++i) {
    if (!settings.cams[i]->GetNode().IsActive()) continue;
    Camera& camera = *settings.cams[i];
    const float wide = camera.fieldOfView;
    tween::Field(camera, &Camera::fieldOfView, wide * (1 - kZoomIn), kZoomInSeconds);
    tween::Field(camera, &Camera::fieldOfView, wide, kZoomOutSeconds).SetDelay(delay);
    return;
  }
}

// ---- Ends

void PullOverManager::SuccessLevel() {
  if (PullOverCharacter* character = StoppedCharacter()) judgedRightly.Fire(*character, true);
  if (playedCount_ > 0) {
    level_.End(true, {.share = playerCurrentPoint_});
    return;
  }
  level_.MoveOn();
  LevelSkeleton::Radio(RadioFeedback::Positive);
  playedCount_ = 1;
  After(kNextCutAfter, [this] { settings.UIController->PlayCutScene(); });
  After(kNextStopAfter, [this] { OnForceRestart(); });
}

void PullOverManager::FailLevel(FailNewsTitle title, float delay) {
  if (PullOverCharacter* character = StoppedCharacter()) judgedRightly.Fire(*character, false);
  level_.End(false, {.showDelay = delay, .headline = title});
}

}  // namespace kestrow::PullOver
