#include "minigames/airport/hijack/staging/hijack_scene.h"

#include "art/clips/acting.h"
#include "art/effects/effects.h"
#include "engine/animation/cut_scene.h"
#include "engine/animation/virtual_camera.h"
#include "engine/scene/scene.h"
#include "minigames/airport/hijack/hijack_caller_set.h"
#include "minigames/airport/hijack/hijack_camera_configuration.h"
#include "minigames/airport/hijack/hijack_char_controller.h"
#include "minigames/airport/hijack/hijack_game_controller.h"
#include "minigames/airport/hijack/hijack_ui.h"
#include "minigames/airport/hijack/plane_path_follow.h"
#include "minigames/airport/hijack/scenario_runner.h"
#include "minigames/airport/hijack/staging/hijack_acting.h"
#include "minigames/airport/hijack/staging/hijack_cast.h"
#include "minigames/airport/hijack/staging/hijack_hud.h"
#include "minigames/airport/hijack/staging/hijack_sets.h"
#include "minigames/common/arrest/arrest_stage.h"
#include "minigames/common/level_stage.h"

namespace kestrow::Hijack {
namespace {

/// The caller, from a step in front of him in the aisle, aimed below his chest so that his face stands high
/// in the lower part of the split, clear of the answers that come up over his knees.
const Vec3 kCallerShot{0.3f, 0.15f, -2.3f};
constexpr float kCallerChest = 1.1f;
/// The flying plane, from beside and behind it; the intro closes in along z.
const Vec3 kPlaneShot{-7, 3, -15};
/// The officer at the desk, waist up, in the upper part of the split, a little right of its middle: the
/// radio's word comes in at the top left, and lay over his cap and brows as his face took in the answer.
const Pose kOfficerShotStart{{0, 1.9f, -4.2f}, {10, 0, 0}};
const Pose kOfficerShot{{-0.45f, 1.62f, -2.35f}, {6, 0, 0}};
/// Low by the runway, before the touchdown.
const Pose kLandingShot{{-4, 1.8f, 22}, {0, 0, 0}};
/// The officer's eyes, a long step from the hijacker.
const Vec3 kFightShot{0.25f, 1.55f, -2.3f};
constexpr float kHijackerChest = 1.2f;
/// How long the caller takes down the aisle in the intro, of its five seconds.
constexpr float kWalkSeconds = 3.8f;
constexpr float kIntroSeconds = 5;

struct Shots {
  std::array<Handle<VirtualCamera>, 4> cameras;
  Handle<Node> callerTarget;
};

VirtualCamera& AddShot(Node& parent, std::string name, int priority, const Pose& pose = {}) {
  auto& shot = parent.AddChild(std::move(name), pose).Add<VirtualCamera>();
  shot.priority = priority;
  return shot;
}

/// Each place's shot, live in turn: the cabin, the flying plane, the landing and the fight, each over the
/// one before.
Shots BuildShots(const Cabin& cabin, const Airfield& field, Node& fightTarget) {
  Node& target = cabin.node.AddChild("StartPositionV1", {cabin.talkSpot.position + Vec3(0, kCallerChest, 0)});
  VirtualCamera& caller = AddShot(cabin.node, "CallerShot", 10);
  caller.follow = target;
  caller.followOffset = kCallerShot;
  caller.lookAt = target;
  VirtualCamera& plane = AddShot(field.savePlane, "PlaneShot", 11);
  plane.follow = field.crossing.GetNode();
  plane.followOffset = kPlaneShot;
  plane.lookAt = field.crossing.GetNode();
  VirtualCamera& landing = AddShot(field.savePlane, "LandingShot", 12, kLandingShot);
  landing.lookAt = field.landing.GetNode();
  landing.lookOffset = {0, 1.2f, 0};
  landing.GetNode().SetActive(false);
  VirtualCamera& fight =
      AddShot(*field.arrestScene.Parent(), "FightShot", 13, {field.arrestSpot.position + kFightShot});
  fight.lookAt = fightTarget;
  fight.GetNode().SetActive(false);
  return {{caller, plane, landing, fight}, target};
}

/// The intro: the caller strides up the aisle to make his call while the plane rocks as he takes it over.
CutScene& BuildIntro(Node& parent, const Cabin& cabin, Figure& caller, Node& planeBody) {
  auto& intro = parent.AddChild("Intro").Add<CutScene>();
  intro.duration = kIntroSeconds;
  intro.tracks = {{caller.GetNode(),
                   {{0, cabin.aisleBack.position, cabin.aisleBack.euler},
                    {kWalkSeconds, cabin.talkSpot.position, cabin.talkSpot.euler, Ease::Linear}}},
                  {planeBody,
                   {{0, {}, {}},
                    {1.2f, {0, 0.4f, 0}, {0, 0, -9}},
                    {2.6f, {0, -0.3f, 0}, {4, 0, 7}},
                    {4, {0, 0.1f, 0}, {0, 0, -3}},
                    {kIntroSeconds, {}, {}}}}};
  const float pace = Distance(cabin.aisleBack.position, cabin.talkSpot.position) / kWalkSeconds;
  intro.cues = {{0, [body = Handle(caller), pace] { Stride(*body, "Walk", pace); }},
                {kWalkSeconds, [body = Handle(caller)] { body->BodyAnimator().CrossFade("Idle", 0.25f); }}};
  return intro;
}

ArrestToolsSetup ToolsSetup(HijackGameController& level, Node& shaken, Node& hud, Vec3 hijacker) {
  return {.host = level,
          .shaken = &shaken,
          .hud = &hud,
          // Before his shoulder, by the middle of the fight's shot: the baton's grip is nearer the camera
          // and to the right, so that it comes in from the right edge with its length in view.
          .toolsAt = {hijacker + Vec3(0.2f, 1.0f, -1.0f)},
          .batonBox = {hijacker.x - 0.35f, 0.8f, hijacker.x + 0.35f, 1.45f},
          .sprayBox = {hijacker.x + 0.12f, 0.8f, hijacker.x + 0.3f, 1.1f},
          .hitCoordinate = HitCoordinate::XY,
          .sprayAt = Pose{.position = hijacker + Vec3(0.22f, 0.9f, -1.0f)},
          .begsAfterBaton = true,
          .facesAheadAfterTaser = true};
}

Camera& BuildOfficerCamera(Node& room) {
  auto& camera = room.AddChild("OfficerCamera", kOfficerShotStart).Add<Camera>();
  camera.fieldOfView = 42;
  camera.viewport = {{0, kSplitAt}, {1, 1}};
  camera.order = 1;
  // Only its reach: the haze is the scene's, and the level camera's is the one the flight and the dive need.
  camera.farDepth = 60;
  camera.GetNode().SetActive(false);
  return camera;
}

}  // namespace

void BuildPlaneHijackScene(Scene& scene) {
  const std::vector<ScenarioSO> scenarios = LoadScenarios();
  Node& root = scene.AddRoot("PlaneHijack");
  auto& level = root.Add<HijackGameController>();
  const int today = HijackGameController::Level();

  const Cabin cabin = BuildCabin(root);
  const CallRoom room = BuildCallRoom(root);
  const Airfield field = BuildAirfield(root);
  const Vec3 hijacker = kAirfieldAt + field.arrestSpot.position;
  Node& fightTarget =
      field.arrestScene.AddChild("FightTarget", {field.arrestSpot.position + Vec3(0, kHijackerChest, 0)});
  const Shots shots = BuildShots(cabin, field, fightTarget);

  Camera& camera = AddLevelCamera(root, {.fieldOfView = 48, .shadowReach = 14, .haze = 170});
  auto& director = camera.GetNode().Add<CameraDirector>();
  Camera& officerCamera = BuildOfficerCamera(room.node);

  const HijackHud hud = BuildHud(root);
  const ArrestTools tools =
      AddArrestTools(field.arrestScene, ToolsSetup(level, shots.cameras[3]->GetNode(), hud.hud, hijacker));
  const Callers callers = BuildCallers(cabin.node, scenarios);
  const std::vector<Handle<Animator>> hijackers =
      BuildHijackers(field.arrestScene, scenarios, field.arrestSpot, tools.resister);

  auto& officers = room.node.AddChild("Officers").Add<HijackCharController>();
  officers.policeHolder = officers.GetNode();
  officers.policeAnimators = BuildOfficer(officers.GetNode(), room.officerSpot);

  auto& callerSet =
      root.AddChild("CallerSet")
          .Add<HijackCallerSet>(HijackCallerSet::Settings{
              .director = BuildIntro(cabin.node, cabin, *callers.figures.at(today), field.crossingBody),
              .startPosition = cabin.aisleBack,
              .talkPosition = cabin.talkSpot,
              .menAnimsPlane = callers.bodies,
              .mobilePhones = callers.phones});
  auto& cameras = root.AddChild("Cameras").Add<HijackCameraConfiguration>(
      HijackCameraConfiguration::Settings{.cam1 = camera,
                                          .director = director,
                                          .cam2 = officerCamera,
                                          // The whole call screen: the split's border and both bubbles.
                                          .cameraBorder = hud.callScreen,
                                          .vCams = shots.cameras,
                                          .startPositionV1 = shots.callerTarget,
                                          .startPositionCam2 = kOfficerShotStart,
                                          .lastPositionCam2 = kOfficerShot});
  auto& ui = hud.hud.Add<HijackUI>(HijackUI::Settings{.hijackGameController = level,
                                                      .batonManager = tools.baton,
                                                      .tazerManager = tools.tazer,
                                                      .pepperGasManager = tools.pepper,
                                                      .arrestTypeObject = hud.arrestMenu,
                                                      .batonButton = hud.baton,
                                                      .tazerButton = hud.taser,
                                                      .pepperButton = hud.pepper,
                                                      .option0 = hud.calm.GetNode(),
                                                      .option1 = hud.harsh.GetNode(),
                                                      .answerSlots = hud.answerSlots,
                                                      .menAnims = hijackers});
  auto& runner =
      root.AddChild("Scenario")
          .Add<ScenarioRunner>(ScenarioRunner::Settings{.hijackGameController = level,
                                                        .hijackUI = ui,
                                                        .scenarios = scenarios,
                                                        .mineSpeech = hud.officerSpeech,
                                                        .callerSpeech = hud.callerSpeech,
                                                        .option0 = hud.calmText,
                                                        .option1 = hud.harshText,
                                                        .option0Button = hud.calm,
                                                        .option1Button = hud.harsh,
                                                        .emergencyHolder = hud.emergency,
                                                        .emergencyHolder2 = hud.incomingCall,
                                                        .emergencyTextTransform = hud.emergencyPulse,
                                                        .planePathFollow = field.landing,
                                                        .winParticle = hud.confetti,
                                                        .hijackCamController = cameras,
                                                        .callerSet = callerSet,
                                                        .officer = officers,
                                                        .savePlane = field.savePlane,
                                                        .arrestScene = field.arrestScene,
                                                        .emergencyText = hud.emergencyText,
                                                        .emergencyInfoText = hud.emergencyInfoText,
                                                        .nine11Text = hud.nine11Text,
                                                        .missionSussess = hud.savedText,
                                                        // The label of the first-timer's hint at the answers.
                                                        .titleText = hud.titleText,
                                                        .callerTextInStart = hud.callerTextInStart,
                                                        .missionSuccesText = hud.saved});

  level.Configure({.levelCamera = camera,
                   .hijackUI = ui,
                   .scenarioRunner = runner,
                   .HijackCharControllerInCam = officers,
                   .planePathFollow = field.crossing,
                   .planePathFollow2 = field.landing});

  auto& acting = root.AddChild("Acting").Add<HijackActing>();
  acting.runner = runner;
  acting.answerHint = hud.answerHint;
  acting.firstCall = DataModel::HijackScenarioCounter == 0;
  acting.cameras = cameras;
  acting.callScreen = hud.callScreen;
  acting.planeBody = field.crossingBody;
  acting.town = field.town;
  acting.smoke = AddEffect(field.crossingBody, Effect::Smoke, {.position = {2.6f, 1.2f, -1}});
  acting.fire = AddEffect(field.crossingBody, Effect::Fire, {.position = {2.6f, 1.3f, -0.6f}});
}

}  // namespace kestrow::Hijack
