/*
 * Runs one hijack call as a chain of spoken lines, each starting the next through a callback when
 * its bubble finishes. Init takes the level's scenario and starts Intro, which hands over to
 * EntryAct0. From there Say records the act in actID_, and GoChoose uses it to fill the two
 * answers and their targets, which Option0Run and Option1Run follow until SavePlane or LossGame.
 * DeInit belongs between two Inits, since it stops the routines, drops pending lines and removes
 * the button listeners.
 */
#include "minigames/airport/hijack/scenario_runner.h"

#include "core/localization/localizator.h"
#include "core/util/sound/sound_manager.h"
#include "engine/tween/tweens.h"
#include "minigames/airport/hijack/hijack_caller_set.h"
#include "minigames/airport/hijack/hijack_camera_configuration.h"
#include "minigames/airport/hijack/hijack_char_controller.h"
#include "minigames/airport/hijack/hijack_events.h"
#include "minigames/airport/hijack/hijack_game_controller.h"
#include "minigames/airport/hijack/hijack_ui.h"
#include "minigames/airport/hijack/plane_path_follow.h"

namespace kestrow::Hijack {
namespace {

constexpr int kTextEmergency = 1176;
constexpr int kTextEmergencyInfo = 1331;
constexpr int kTextNine11 = 1332;
constexpr int kTextTitle = 1333;
constexpr int kTextMissionSuccess = 1335;
constexpr int kTextCallerInStart = 1456;

constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 1;
constexpr float kFlightVolume = 0.125f;
constexpr float kAlarmVolume = 0.1f;
/// The caller's intro, then the two emergency screens: long enough to take in, short enough that the first
/// question comes within seconds.
constexpr float kIntroSeconds = 1.6f;
constexpr float kSecondScreen = 1;
constexpr float kBeforeFirstLine = 0.3f;
/// After each line has been typed.
constexpr float kLineDelay = 0.6f;

/// The act that each answer of an act leads to: 5 is the landing, -1 the crash.
struct Branch {
  int calm;
  int harsh;
};
// From act 1, two calm answers win (1, 4, 5) and three harsh ones lose (1, 2, 3, -1). A harsh
// answer at 4 goes back to 3, so a call can pass between those two repeatedly. Option0Run tests
// for the calm targets 4 and 5, Option1Run for the harsh 2, 3 and -1; the default's 0 matches
// neither.
constexpr Branch BranchOf(int actID) {
  switch (actID) {
    case 1: return {4, 2};
    case 2: return {4, 3};
    case 3: return {4, -1};
    case 4: return {5, 3};
    default: return {0, 0};
  }
}

std::string Text(int id) { return Localizator::Localize(id, ""); }

}  // namespace

void ScenarioRunner::Init() {
  Settings& s = settings;
  s.option0Button->clicked.Add(*this, &ScenarioRunner::Option0Run);
  s.option1Button->clicked.Add(*this, &ScenarioRunner::Option1Run);
  currentScenarioCount_ = s.hijackGameController->Level();
  // A copy held for the whole call. The level must be a valid index: at() throws std::out_of_range
  // for one past the end.
  currentScenario_ = s.scenarios.at(currentScenarioCount_);
  // The pulse loops without end and DeInit does not kill it, so a replay may find it still
  // running; the check keeps a second from starting on top.
  if (!tween::IsTweening(*s.emergencyTextTransform)) {
    tween::Scale(*s.emergencyTextTransform, kPulseScale, kPulseSeconds)
        .SetLoops(-1, LoopType::Yoyo)
        .SetEase(Ease::Linear);
  }
  s.hijackCamController->InitCams();
  s.arrestScene->SetActive(false);
  s.savePlane->SetActive(true);
  s.missionSuccesText->SetActive(false);
  s.emergencyText->SetText(Text(kTextEmergency));
  s.emergencyInfoText->SetText(Text(kTextEmergencyInfo));
  s.nine11Text->SetText(Text(kTextNine11));
  s.missionSussess->SetText(Text(kTextMissionSuccess));
  s.titleText->SetText(Text(kTextTitle));
  s.callerTextInStart->SetText(Text(kTextCallerInStart));
  ShowAnswers(false);
  intro_ = StartRoutine(Intro());
  // Neither loops, and nothing stops them: the flight's hum and the alarm fade out by themselves.
  SoundManager::Play(WhichSound::FlightSound, kFlightVolume);
  SoundManager::Play(WhichSound::EmergencyAlarma, kAlarmVolume);
}

// The first line comes after 1.6 + 1 + 0.3 = 2.9 seconds. DeInit can cut the routine off at each
// wait through intro_.
Routine ScenarioRunner::Intro() {
  Settings& s = settings;
  s.callerSet->AwakeMen();
  s.officer->Init();
  co_await Seconds(kIntroSeconds);
  s.callerSet->StopDirector();
  s.hijackCamController->SetStatusCam(2, false);
  s.hijackCamController->SplitCamInit(true);
  s.hijackCamController->SetSplitCam2Position();
  s.emergencyHolder->SetActive(false);
  s.emergencyHolder2->SetActive(true);
  co_await Seconds(kSecondScreen);
  s.emergencyHolder2->SetActive(false);
  co_await Seconds(kBeforeFirstLine);
  EntryAct0();
}

void ScenarioRunner::Say(SpeecText& bubble, int textId, const Conservation& node,
                         void (ScenarioRunner::*next)()) {
  Say(bubble, Text(textId), node.actID, next);
}

// The act changes as the line starts, not as it ends, so GoChoose finds the act of the last line
// spoken. The handle is tested before the call because the runner may be gone by the time the
// bubble finishes.
void ScenarioRunner::Say(SpeecText& bubble, const std::string& line, int actID,
                         void (ScenarioRunner::*next)()) {
  actID_ = actID;
  if (!bubble.settings.isMe) SoundManager::PlayRandom(WhichSound::Talk);
  bubble.Init(
      line,
      [self = Handle(this), next] {
        if (self) (self.Get()->*next)();
      },
      kLineDelay);
}

void ScenarioRunner::EntryAct0() {
  Say(*settings.callerSpeech, currentScenario_.entry.callerID, currentScenario_.entry,
      &ScenarioRunner::EntryAct1);
}
void ScenarioRunner::EntryAct1() {
  // The entry offers no choice: its option0ID is the officer's fixed reply, as it is again in
  // Act5Security.
  Say(*settings.mineSpeech, currentScenario_.entry.option0ID, currentScenario_.entry,
      &ScenarioRunner::Act1Caller);
}
void ScenarioRunner::Act1Caller() {
  Say(*settings.callerSpeech, currentScenario_.act1.callerID, currentScenario_.act1,
      &ScenarioRunner::GoChoose);
}
void ScenarioRunner::Act2Caller() {
  Say(*settings.callerSpeech, currentScenario_.act2.callerID, currentScenario_.act2,
      &ScenarioRunner::GoChoose);
}
void ScenarioRunner::Act3Caller() {
  Say(*settings.callerSpeech, currentScenario_.act3.callerID, currentScenario_.act3,
      &ScenarioRunner::GoChoose);
}
void ScenarioRunner::Act4Caller() {
  Say(*settings.callerSpeech, currentScenario_.act4.callerID, currentScenario_.act4,
      &ScenarioRunner::GoChoose);
}
void ScenarioRunner::Act5Caller() {
  const Conservation& last = currentScenario_.lastConservation;
  Say(*settings.callerSpeech, last.callerID, last, &ScenarioRunner::Act5Security);
}
void ScenarioRunner::Act5Security() {
  const Conservation& last = currentScenario_.lastConservation;
  Say(*settings.mineSpeech, last.option0ID, last, &ScenarioRunner::Land);
}
void ScenarioRunner::Land() { landing_ = StartRoutine(SavePlane()); }
void ScenarioRunner::LossPlaneCaller() {
  // Only the act number is taken from lastConservation here; the words are those of
  // lastCallerWordsID.
  Say(*settings.callerSpeech, currentScenario_.lastCallerWordsID, currentScenario_.lastConservation,
      &ScenarioRunner::LossGame);
}

void ScenarioRunner::GoChoose() {
  const Conservation* act = nullptr;
  switch (actID_) {
    case 1: act = &currentScenario_.act1; break;
    case 2: act = &currentScenario_.act2; break;
    case 3: act = &currentScenario_.act3; break;
    case 4: act = &currentScenario_.act4; break;
    default: break;
  }
  if (act) {
    settings.option0->SetText(Text(act->option0ID));
    settings.option1->SetText(Text(act->option1ID));
    option0GO_ = BranchOf(actID_).calm;
    option1GO_ = BranchOf(actID_).harsh;
  }
  ShowAnswers(true);
  // The officer's last line makes way for the choice, while the caller's bubble is left alone so
  // that the question can still be read.
  settings.mineSpeech->Reset();
}

void ScenarioRunner::ShowAnswers(bool shown) {
  settings.option0Button->GetNode().SetActive(shown);
  settings.option1Button->GetNode().SetActive(shown);
}

bool ScenarioRunner::IsChoosing() const { return settings.option0Button->GetNode().IsActive(); }

void ScenarioRunner::Option0Run() {
  ShowAnswers(false);
  LevelSkeleton::Radio(true);
  // Acts 1, 2 and 3 all lead to 4 on a calm answer, so the target cannot tell whose words were
  // chosen; the button's label still holds them.
  const std::string said = settings.option0->Text();
  if (option0GO_ == 4) {
    Say(*settings.mineSpeech, said, currentScenario_.act4.actID, &ScenarioRunner::Act4Caller);
  } else if (option0GO_ == 5) {
    Say(*settings.mineSpeech, said, currentScenario_.lastConservation.actID, &ScenarioRunner::Act5Caller);
  }
  HijackEvents::InvokeChooseConfirmed(true);
}

// The harsh answer of act 4 leads back to act 3 through act 2's words, which act 4's harsh answer shares.
void ScenarioRunner::Option1Run() {
  ShowAnswers(false);
  LevelSkeleton::Radio(false);
  // The target selects the words: 2 is reached only from act 1 and -1 only from act 3, so those
  // acts' own harsh lines are spoken.
  if (option1GO_ == 2) {
    Say(*settings.mineSpeech, currentScenario_.act1.option1ID, currentScenario_.act1,
        &ScenarioRunner::Act2Caller);
  } else if (option1GO_ == 3) {
    Say(*settings.mineSpeech, currentScenario_.act2.option1ID, currentScenario_.act2,
        &ScenarioRunner::Act3Caller);
  } else if (option1GO_ == -1) {
    Say(*settings.mineSpeech, currentScenario_.act3.option1ID, currentScenario_.act3,
        &ScenarioRunner::LossPlaneCaller);
  }
  HijackEvents::InvokeChooseConfirmed(false);
}

// From the start, the split view goes at 0.1 s, the plane and the success text start at 0.6, the
// landing sound plays at 1.1, the runway shows at 4.1 and the arrest menu opens at 6.1. The plane
// thus has 3.5 seconds before the scene changes, about 10.5 units at the default speed of 3.
Routine ScenarioRunner::SavePlane() {
  Settings& s = settings;
  if (s.winParticle) s.winParticle->Play();
  s.mineSpeech->Reset();
  co_await Seconds(0.1f);
  s.hijackCamController->SplitCamInit(false);
  s.hijackCamController->SetStatusCam(3, true);
  co_await Seconds(0.5f);
  s.planePathFollow->Init();
  s.missionSuccesText->SetActive(true);
  co_await Seconds(0.5f);
  SoundManager::Play(WhichSound::FlighLanding);
  co_await Seconds(3);
  s.savePlane->SetActive(false);
  s.arrestScene->SetActive(true);
  s.hijackCamController->SetStatusCam(4, true);
  s.hijackUI->CheckMen();
  s.missionSuccesText->SetActive(false);
  co_await Seconds(2);
  s.hijackUI->ArrestMenu();
}

void ScenarioRunner::LossGame() {
  // The controller is told before the event fires, so listeners such as HijackActing::Crash run
  // after PlaneLost has returned.
  settings.hijackGameController->PlaneLost();
  planeLost.Fire();
}

void ScenarioRunner::DeInit() {
  Settings& s = settings;
  // Both routines stop before the reset; one left waiting would resume later and switch cameras
  // and screens again.
  intro_.Stop();
  landing_.Stop();
  s.hijackCamController->ResetCams();
  s.mineSpeech->Reset();
  s.callerSpeech->Reset();
  // Pairs with the Add calls in Init, which subscribes anew at each start.
  s.option0Button->clicked.RemoveAllOf(*this);
  s.option1Button->clicked.RemoveAllOf(*this);
  s.arrestScene->SetActive(false);
  s.savePlane->SetActive(true);
  s.hijackCamController->SetStatusCam(4, false);
  actID_ = option0GO_ = option1GO_ = currentScenarioCount_ = 0;
  s.hijackCamController->SetStatusCam(2, true);
  s.hijackCamController->SetStatusCam(3, false);
  s.hijackCamController->SetV1CameraTargetSelf();
  if (s.winParticle) {
    s.winParticle->Stop();
    s.winParticle->Clear();
  }
  s.emergencyHolder->SetActive(true);
  s.emergencyHolder2->SetActive(false);
}

}  // namespace kestrow::Hijack
