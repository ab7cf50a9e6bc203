#include "minigames/border/street_patrol/staging/patrol_parts.h"

#include "art/effects/effects.h"
#include "art/people/rigging.h"
#include "art/props/hand_props.h"
#include "art/props/markers.h"
#include "core/util/view/camera_helpers.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/spline/spline_path.h"
#include "minigames/border/street_patrol/cam_controller.h"
#include "minigames/border/street_patrol/char_controller.h"
#include "minigames/border/street_patrol/char_find_collider.h"
#include "minigames/border/street_patrol/chase/char_cather_controller.h"
#include "minigames/border/street_patrol/chase/randomized_run_road_manager.h"
#include "minigames/border/street_patrol/patrol_rules.h"
#include "minigames/border/street_patrol/police_movement_road_controller.h"
#include "minigames/border/street_patrol/staging/chase_course.h"
#include "minigames/border/street_patrol/staging/measures.h"
#include "minigames/border/street_patrol/staging/patrol_acting.h"
#include "minigames/border/street_patrol/staging/patrol_cast.h"
#include "minigames/border/street_patrol/staging/patrol_graphs.h"
#include "minigames/border/street_patrol/staging/patrol_hud.h"
#include "minigames/border/street_patrol/staging/patrol_props.h"
#include "minigames/border/street_patrol/staging/patrol_set.h"
#include "minigames/border/street_patrol/street_cop_game_manager.h"
#include "minigames/border/street_patrol/street_cop_level_manager.h"
#include "minigames/border/street_patrol/street_cop_ui_manager.h"
#include "minigames/border/street_patrol/suspects/npc_controller.h"
#include "minigames/border/street_patrol/suspects/npc_dialog_controller.h"
#include "minigames/common/input/swipe_detector.h"
#include "minigames/common/level_stage.h"

namespace kestrow::CopPatrol {
namespace {

constexpr float kLeapShare = 0.97f;  ///< Of the run path.

constexpr int kOfficerInPlumedHelmet = 13;

PoliceMovementRoadController& AddRoadMover(Node& patrol, Node& officer, float lastSuspect) {
  // He starts to run about ten units short of the runner.
  const float runEnd = lastSuspect - 10 + (kLeap + 10) / kLeapShare;
  return officer.Add<PoliceMovementRoadController>(PoliceMovementRoadController::Settings{
      .walkPath = patrol.AddChild("WalkRoad")
                      .Add<SplinePath>(std::vector{Vec3(), kForward * (lastSuspect + kWalkPastLast)}),
      .runPath = patrol.AddChild("RunRoad").Add<SplinePath>(std::vector{Vec3(), kForward * runEnd})});
}

/// The two targets that the player drags, which his head and right arm follow.
void BuildAim(CharController::Settings& cop, Node& node, Figure& figure) {
  cop.horizontalDragObject = node.AddChild("HorizontalAim");
  cop.verticalDragObject = cop.horizontalDragObject->AddChild("VerticalAim");
  AddLookAt(figure, *cop.verticalDragObject);
  AddArmIk(figure, BodySide::Right).target = cop.verticalDragObject;
  AddModel(figure.Point(Attachment::RightHand), "HeldMagnifier", HeldMagnifier,
           {.euler = {90, 0, 0}, .scale = Vec3(1.4f)});
  cop.currentCharRig = RigOf(figure);
}

void BuildRunningGear(CharController::Settings& cop, Node& node, StreetCop_GameManager& game,
                      StreetCop_UIManager& ui) {
  cop.currentCharCatherController = node.Add<CharCatherController>(CharCatherController::Settings{
      .rules = game.settings.rules, .ui = ui, .charAnimator = cop.currentPoliceAnimator, .isPolice = true});
  cop.myRunCollider = node.Add<SphereCollider>(0.9f);
  cop.swipeDetector = node.Add<SwipeDetector>(SwipeSettings{.throwForce = 120, .waitTime = 0.22f});
}
}  // namespace

CharController& BuildOfficer(Node& patrol, StreetCop_GameManager& game, StreetCop_UIManager& ui,
                             float lastSuspect) {
  Node& node = patrol.AddChild("Officer");
  Figure& figure = AddPlayerOfficer(node, TownPose({}));
  // The camera follows him some 8 m behind, where he stands a third of the picture's height at most.
  figure.Wear(figure.GetOutfit().SeenMidway());
  figure.BodyAnimator().SetGraph(OfficerGraph());
  PoliceMovementRoadController& mover = AddRoadMover(patrol, node, lastSuspect);
  ParticleEmitter& dust = AddEffect(patrol, Effect::Poof, {.scale = Vec3(1.15f)});
  CharController::Settings cop{
      .rules = game.settings.rules,
      .policeMover = mover,
      .currentPoliceAnimator = figure.BodyAnimator(),
      .charHips = figure.BoneNode(Bone::Hips),
      .dustEffect = dust,
      .dustNode = dust.GetNode(),
      .horizontalMinMax = {-7, 7},
      .verticalMinMax = {-2.4f, 0.6f},
      .interpolationDivider = 95,
      .interpolationSpeed = 14,
      .completedCheckAmount = kLeapShare,
      .jumpDustTimer = 0.6f,
  };
  BuildAim(cop, node, figure);
  BuildRunningGear(cop, node, game, ui);
  auto& officer = node.Add<CharController>(std::move(cop));
  officer.settings.swipeDetector->swiped.Add(officer, &CharController::PlayDodgeAnim);
  return officer;
}
namespace {

CharFindCollider& BuildFinder(Node& lens, StreetCop_GameManager& game, CharController& cop,
                              StreetCop_UIManager& ui) {
  Node& node = lens.AddChild("Finder");
  auto& beam = node.Add<CapsuleCollider>(0.06f, kFinderReach);
  beam.axis = Axis::Z;
  beam.center = kForward * (kFinderReach / 2);
  beam.isTrigger = true;
  return node.Add<CharFindCollider>(
      CharFindCollider::Settings{.rules = game.settings.rules, .cop = cop, .ui = ui, .myCollider = beam});
}

/// Over the shoulder of an officer in a plumed helmet, which would fill the view from the usual place.
CameraPositionByCharacter& AddPlumeView(Node& lens, Vec3 overShoulder) {
  auto& overPlume = lens.Add<CameraPositionByCharacter>();
  overPlume.targetCharacterId = kOfficerInPlumedHelmet;
  overPlume.cameraPosition = overShoulder + kUp * 0.6f;
  overPlume.useLocalPosition = true;
  return overPlume;
}
}  // namespace

CamController& BuildCamera(Node& patrol, StreetCop_GameManager& game, CharController& cop,
                           StreetCop_UIManager& ui) {
  // The mount is ahead of the officer, so that the shot from the side is centred on him and his catch.
  Node& mount = cop.GetNode().AddChild("CameraMount", {.position = {0, 0, 1.3f}});
  const Vec3 overShoulder{0, 5.8f, -8.1f};
  // Far enough for the street to run on into the distance rather than end in a white wall; what lies past
  // the draw depth has faded by two thirds, and is not worth its triangles.
  Camera& lens = AddLevelCamera(
      mount, {.pose = {overShoulder, {15, 0, 0}}, .shadowReach = 30, .haze = 130, .drawDepth = 105});
  Node& node = lens.GetNode();
  CharFindCollider& finder = BuildFinder(node, game, cop, ui);
  auto& camera = node.Add<CamController>(CamController::Settings{
      .rules = game.settings.rules,
      .streetCop_UIManager = ui,
      .levelRef = patrol,
      .mCamera = lens,
      .characterFindCollider = finder,
      .positionByCharacter = AddPlumeView(node, overShoulder),
      .trackedObject = cop.settings.horizontalDragObject->AddChild("Gaze", {.position = {0, -0.75f, 0}}),
      .trackSpeed = 3,
      .verticalTrackedObject = cop.settings.verticalDragObject,
      .markerRtra = ui.settings.holderHitMarker,
      .focusUpOffset = 1.8f,
      .distanceOffset = 4.5f,
      .searchHandsAnimator = AddSearchHands(node),
      .handCloseupDistance = 1.6f,
      .searchPoint = node.AddChild("SearchPoint"),
      .searchStart = {0, 1.15f, 0},
      .searchXOffset = 0.9f,
      .minY = 1.05f,
  });
  finder.contrabandFound.Add(camera, &CamController::OnContrabandBarFilled);
  return camera;
}

void BuildMarkers(Node& patrol, StreetCop_GameManager::Variant& parts) {
  parts.vidIcon = patrol.AddChild("VideoBadge").Add<SpriteRenderer>(Sprite(), 1.2f, Facing::Upright);
  parts.tutorialArrowHolder = AddTutorialArrow(patrol);
}

/// They hear in this order: the camera must have let go of a suspect before the officer walks on.
void ListenToRules(PatrolRules& rules, StreetCop_GameManager& game) {
  rules.Listen(*game.CurrentVariant().camController);
  rules.Listen(*game.CurrentVariant().charControllerRef);
  rules.Listen(*game.CurrentVariant().streetCop_UIManager);
  rules.Listen(game);
}

/// The parts that the HUD's buttons and the officer's dodges reach, once all are built.
void WireParts(const StreetCop_GameManager& game) {
  const StreetCop_GameManager::Variant& parts = game.CurrentVariant();
  StreetCop_UIManager& ui = *parts.streetCop_UIManager;
  CharController& cop = *parts.charControllerRef;
  ui.firstPress.Add(cop, &CharController::OnCloseTutorial);
  ui.undercover.Add(cop, &CharController::DisgueseCurrentPolice);
  if (ui.settings.dialogController) ui.settings.dialogController->camController = parts.camController;
  cop.settings.currentCharCatherController->crashed.Add(*parts.camController, &CamController::CameraShake);
}

}  // namespace kestrow::CopPatrol
