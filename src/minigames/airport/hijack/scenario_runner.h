#pragma once

#include <vector>

#include "engine/render/particle_effect.h"
#include "engine/ui/controls/button.h"
#include "minigames/airport/hijack/hijack_records.h"
#include "minigames/airport/hijack/speec_text.h"

namespace kestrow::Hijack {

class HijackCallerSet;
class HijackCameraConfiguration;
class HijackCharController;
class HijackGameController;
class HijackUI;
class PlanePathFollow;

/// The phone call: the intro's emergency screens, then lines of the caller and of the officer in two typed
/// bubbles, a choice of two answers at each act, and the end: the plane landed and the arrest menu, or the
/// plane lost and the fail panel.
class ScenarioRunner final : public Component {
 public:
  /// The parts that the call drives, all made by staging.
  struct Settings {
    Handle<HijackGameController> hijackGameController;
    Handle<HijackUI> hijackUI;
    std::vector<ScenarioSO> scenarios;  ///< By the level index.
    Handle<SpeecText> mineSpeech;       ///< The officer's bubble.
    Handle<SpeecText> callerSpeech;
    Handle<Label> option0, option1;  ///< The answers' labels.
    Handle<Button> option0Button, option1Button;
    Handle<Node> emergencyHolder, emergencyHolder2;  ///< The intro's two emergency screens.
    Handle<Node> emergencyTextTransform;             ///< Its headline, which pulses.
    Handle<PlanePathFollow> planePathFollow;         ///< The landing plane.
    Handle<ParticleEffect> winParticle;
    Handle<HijackCameraConfiguration> hijackCamController;
    Handle<HijackCallerSet> callerSet;
    Handle<HijackCharController> officer;
    Handle<Node> savePlane;    ///< The flying plane's set.
    Handle<Node> arrestScene;  ///< The runway where the hijacker is arrested.
    Handle<Label> emergencyText, emergencyInfoText, nine11Text, missionSussess, titleText, callerTextInStart;
    Handle<Node> missionSuccesText;  ///< Shown during the landing.
  };

  explicit ScenarioRunner(Settings settings) : settings(std::move(settings)) {}
  Settings settings;

  /// The caller's last words have been said, and the plane goes down: staging shows the crash.
  Event<> planeLost;

  void Init();
  void DeInit();
  /// The calm answer's button, and the harsh one's.
  void Option0Run();
  void Option1Run();

  int ActID() const { return actID_; }
  int CurrentScenarioCount() const { return currentScenarioCount_; }
  const ScenarioSO& CurrentScenario() const { return currentScenario_; }
  /// Whether the answers wait for the player.
  bool IsChoosing() const;

 private:
  Routine Intro();
  /// A line in one of the bubbles; the next step follows once it has been read.
  void Say(SpeecText& bubble, int textId, const Conservation& node, void (ScenarioRunner::*next)());
  /// The line as it stands, the answer's words as its button shows them, say.
  void Say(SpeecText& bubble, const std::string& line, int actID, void (ScenarioRunner::*next)());
  void EntryAct0();
  void EntryAct1();
  void Act1Caller();
  void Act2Caller();
  void Act3Caller();
  void Act4Caller();
  void Act5Caller();
  void Act5Security();
  void Land();
  void LossPlaneCaller();
  void GoChoose();
  void ShowAnswers(bool shown);
  Routine SavePlane();
  void LossGame();

  ScenarioSO currentScenario_;
  int currentScenarioCount_ = 0;
  int actID_ = 0;
  int option0GO_ = 0, option1GO_ = 0;
  RoutineHandle intro_, landing_;
};

}  // namespace kestrow::Hijack
