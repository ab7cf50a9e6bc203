#include "minigames/border/street_patrol/staging/patrol_scene.h"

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

constexpr float kWalkPastLast = 10;
constexpr float kLeapShare = 0.97f;  ///< Of the run path.

constexpr int kOfficerInPlumedHelmet = 13;

PoliceMovementRoadController& AddRoadMover(Node& patrol, Node& officer, float lastSuspect) {
  // He starts to run about ten units short of the runner.
  const float runEnd = lastSuspect - 10 + (kLeap + 10) / kLeapShare;
  auto& mover = officer.Add<PoliceMovementRoadController>();
  mover.walkPath = patrol.AddChild("WalkRoad")
                       .Add<SplinePath>(std::vector{Vec3(), kForward * (lastSuspect + kWalkPastLast)});
  mover.runPath = patrol.AddChild("RunRoad").Add<SplinePath>(std::vector{Vec3(), kForward * runEnd});
  return mover;
}

void BuildAim(CharController& cop, Figure& figure) {
  cop.horizontalDragObject = cop.GetNode().AddChild("HorizontalAim");
  cop.verticalDragObject = cop.horizontalDragObject->AddChild("VerticalAim");
  cop.horizontalMinMax = {-7, 7};
  cop.verticalMinMax = {-2.4f, 0.6f};
  cop.interpolationDivider = 95;
  cop.interpolationSpeed = 14;
  AddLookAt(figure, *cop.verticalDragObject);
  AddArmIk(figure, BodySide::Right).target = cop.verticalDragObject;
  AddModel(figure.Point(Attachment::RightHand), "Magnifier", Magnifier,
           {.euler = {90, 0, 0}, .scale = Vec3(1.4f)});
  cop.currentCharRig = RigOf(figure);
}

void BuildRunningGear(CharController& cop, StreetCop_GameManager& game) {
  Node& node = cop.GetNode();
  auto& dodger = node.Add<CharCatherController>();
  dodger.rules = game.rules;
  dodger.ui = game.streetCop_UIManager;
  dodger.charAnimator = cop.currentPoliceAnimator;
  dodger.isPolice = true;
  cop.currentCharCatherController = dodger;
  cop.myRunCollider = node.Add<SphereCollider>(0.9f);
  cop.completedCheckAmount = kLeapShare;
  cop.jumpDustTimer = 0.6f;
  cop.swipeDetector = node.Add<SwipeDetector>(SwipeSettings{.throwForce = 120, .waitTime = 0.22f});
  cop.swipeDetector->swiped.Add(cop, &CharController::PlayDodgeAnim);
}

CharController& BuildOfficer(Node& patrol, StreetCop_GameManager& game, float lastSuspect) {
  Node& node = patrol.AddChild("Officer");
  Figure& figure = AddPlayerOfficer(node, TownPose({}));
  figure.BodyAnimator().SetGraph(OfficerGraph());
  auto& cop = node.Add<CharController>();
  cop.rules = game.rules;
  cop.policeMover = AddRoadMover(patrol, node, lastSuspect);
  cop.currentPoliceAnimator = figure.BodyAnimator();
  cop.charHips = figure.BoneNode(Bone::Hips);
  ParticleEmitter& dust = AddEffect(patrol, Effect::Poof, {.scale = Vec3(1.15f)});
  cop.dustEffect = dust;
  cop.dustNode = dust.GetNode();
  BuildAim(cop, figure);
  BuildRunningGear(cop, game);
  return cop;
}

CharFindCollider& BuildFinder(CamController& camera, StreetCop_GameManager& game) {
  Node& node = camera.GetNode().AddChild("Finder");
  auto& beam = node.Add<CapsuleCollider>(0.06f, kFinderReach);
  beam.axis = Axis::Z;
  beam.center = kForward * (kFinderReach / 2);
  beam.isTrigger = true;
  auto& finder = node.Add<CharFindCollider>();
  finder.myCollider = beam;
  finder.rules = game.rules;
  finder.cop = game.charControllerRef;
  finder.ui = game.streetCop_UIManager;
  return finder;
}

CamController& BuildCamera(StreetCop_GameManager& game) {
  const CharController& cop = *game.charControllerRef;
  // The mount is ahead of the officer, so that the shot from the side is centred on him and his catch.
  Node& mount = cop.GetNode().AddChild("CameraMount", {.position = {0, 0, 1.3f}});
  const Vec3 overShoulder{0, 5.8f, -8.1f};
  Camera& lens = AddLevelCamera(mount, {.pose = {overShoulder, {15, 0, 0}}, .shadowReach = 30, .haze = 88});
  auto& camera = lens.GetNode().Add<CamController>();
  camera.rules = game.rules;
  camera.streetCop_UIManager = game.streetCop_UIManager;
  camera.levelRef = game.rules->GetNode();
  camera.mCamera = lens;
  camera.characterFindCollider = BuildFinder(camera, game);
  camera.characterFindCollider->contrabandFound.Add(camera, &CamController::OnContrabandBarFilled);
  camera.trackedObject = cop.horizontalDragObject->AddChild("Gaze", {.position = {0, -0.75f, 0}});
  camera.verticalTrackedObject = cop.verticalDragObject;
  camera.markerRtra = game.streetCop_UIManager->holderHitMarker;
  camera.trackSpeed = 3;
  camera.focusUpOffset = 1.8f;
  camera.distanceOffset = 4.5f;
  camera.searchHandsAnimator = AddSearchHands(lens.GetNode());
  camera.handCloseupDistance = 1.6f;
  camera.searchXOffset = 0.9f;
  camera.minY = 1.7f;

  auto& overPlume = lens.GetNode().Add<CameraPositionByCharacter>();
  overPlume.targetCharacterId = kOfficerInPlumedHelmet;
  overPlume.cameraPosition = overShoulder + kUp * 0.6f;
  overPlume.useLocalPosition = true;
  camera.positionByCharacter = overPlume;
  return camera;
}

void BuildMarkers(Node& patrol, StreetCop_GameManager& game) {
  game.vidIcon = patrol.AddChild("VideoBadge").Add<SpriteRenderer>(Sprite(), 1.2f, Facing::Upright);
  game.tutorialArrowHolder = AddTutorialArrow(patrol);
  game.yPos = 4.7f;
}

/// They hear in this order: the camera must have let go of a suspect before the officer walks on.
void ListenToRules(PatrolRules& rules, StreetCop_GameManager& game) {
  rules.Listen(*game.camController);
  rules.Listen(*game.charControllerRef);
  rules.Listen(*game.streetCop_UIManager);
  rules.Listen(game);
}

/// The parts that the HUD's buttons and the officer's dodges reach, once all are built.
void WireParts(StreetCop_GameManager& game) {
  StreetCop_UIManager& ui = *game.streetCop_UIManager;
  ui.cop = game.charControllerRef;
  ui.dialogController->camController = game.camController;
  game.charControllerRef->currentCharCatherController->crashed.Add(*game.camController,
                                                                   &CamController::CameraShake);
}

void BuildVariant(Node& patrol, StreetCop_GameManager& game, const VariantRecord& variant,
                  const RoadRecord& road) {
  const float lastSuspect = variant.suspects.back().position.z;
  const bool hasRunner = variant.suspects.back().isrunner;
  game.rules = patrol.Add<PatrolRules>();
  BuildSet(patrol, road, variant.suspects, lastSuspect + (hasRunner ? kLeap : 0));
  BuildMarkers(patrol, game);
  const PatrolHud hud = BuildHud(patrol, game, variant);
  game.streetCop_UIManager = hud.ui;
  game.charControllerRef = BuildOfficer(patrol, game, lastSuspect);
  game.camController = BuildCamera(game);
  if (hasRunner) game.randomizedRunRoadManager = BuildChaseCourse(patrol, lastSuspect);
  WireParts(game);
  ListenToRules(*game.rules, game);

  auto& level = patrol.Add<StreetCop_LevelManager>();
  level.cop = game.charControllerRef;
  level.rules = game.rules;
  level.levelItems = {game.camController, game.charControllerRef, game.streetCop_UIManager};
  const PatrolCast cast = BuildCast(patrol, game, variant.suspects);
  level.levelItems.insert(level.levelItems.end(), cast.suspects.rbegin(), cast.suspects.rend());
  cast.suspects.back()->myLastPosition = (lastSuspect - 1) / (lastSuspect + kWalkPastLast);
  patrol.Add<PatrolActing>(game, cast, hud);
}

}  // namespace

void BuildStreetPatrolScene(Scene& scene) {
  const PatrolRecords records = LoadPatrolRecords();
  auto& game = scene.AddRoot("StreetPatrol").Add<StreetCop_GameManager>();
  for (const VariantRecord& variant : records.variants) {
    game.streetCop_LevelManagers.push_back([&game, variant, road = records.roads.at(variant.roadID)](
                                               Node& patrol) { BuildVariant(patrol, game, variant, road); });
  }
}

}  // namespace kestrow::CopPatrol
