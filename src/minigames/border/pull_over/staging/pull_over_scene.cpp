#include "minigames/border/pull_over/staging/pull_over_scene.h"

#include "art/sets/sets.h"
#include "art/vehicles/vehicles.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "minigames/border/pull_over/air_plane_flight.h"
#include "minigames/border/pull_over/pull_over_dialog.h"
#include "minigames/border/pull_over/pull_over_manager.h"
#include "minigames/border/pull_over/pull_over_ray_controller.h"
#include "minigames/border/pull_over/staging/pull_over_acting.h"
#include "minigames/border/pull_over/staging/pull_over_cast.h"
#include "minigames/border/pull_over/staging/pull_over_hud.h"
#include "minigames/border/pull_over/staging/pull_over_props.h"
#include "minigames/border/pull_over/staging/pull_over_road.h"
#include "minigames/common/hand_search/gloves.h"
#include "minigames/common/hand_search/hand_drag_search.h"
#include "minigames/common/hand_search/hand_search_ui.h"
#include "minigames/common/level_hud.h"
#include "minigames/common/level_stage.h"
#include "minigames/common/police_car_skins.h"
#include "minigames/common/ticket_printer.h"

namespace kestrow::PullOver {
namespace {

// In the level's space, where the road's ground lies at y -1.5.
const PositionRotationHolder kRoadsideCamera{{-7.0f, 4.3f, -7.8f}, {14, 26, 0}};
constexpr float kRoadsideFieldOfView = 50, kWindowFieldOfView = 48;
/// On the shoulder, facing the oncoming cars, a few lengths short of where it pulls up.
const PositionRotationHolder kPoliceCarRest{{-2.79f, -1.5f, -1.46f}, {0, 25, 0}};
/// The aim moves on an upright sheet across the road ahead, in the road's space. It rests on the verge beside
/// the shoulder, off both lanes, so that no car reads until the player drags the beam onto it.
const Pose kAimSpace{.position = {2.6f, -0.6f, 24}};
const DragMovement::Options kAim{
    .xMin = -12, .xMax = 3, .yMin = -1.2f, .yMax = 2.5f, .interpolationDivider = 90, .interpolationSpeed = 9};
/// In the officer's hand at the lower left of the roadside view, pointing down the road.
const Pose kRadarAt{{-5.0f, 2.75f, -5.3f}, {8, 25, 0}};
/// The strip's middle across both lanes, a little ahead of where cars are stopped; in the road's space.
const Pose kSpikesAt{.position = {(kLaneX[0] + kLaneX[1]) / 2, kGroundY + 0.02f, 0.5f}};
constexpr float kSpikesAcross = 6.5f;

/// Held up at the right of the window's view, beside the driver's face and above the buttons and their hint,
/// with the readout turned to the camera; the ticket lower down, where it feeds up to his face.
// By its mouthpiece: held at the right, beside the driver's chin, above the door and clear of the lens, where
// its verdict is read.
const Pose kBreathalyserAt{{0.16f, -0.02f, 1.0f}, {-4, -10, 0}};
const Pose kPrinterAt{{0.13f, -0.2f, 0.9f}, {-12, -10, 0}};

const Vec2 kBubbleUnits{640, 250};
constexpr float kBubbleUnit = 1 / 1400.0f;

struct Cameras {
  std::vector<Handle<Camera>> cams;
  Handle<Node> stageCam;
  std::array<PositionRotationHolder, 3> rests;
};

Cameras BuildCameras(Node& root, Node& road) {
  Camera& roadside = AddLevelCamera(root, {.pose = {kRoadsideCamera.position, kRoadsideCamera.rotation},
                                           .fieldOfView = kRoadsideFieldOfView,
                                           .shadowReach = 30,
                                           .haze = 180});
  Camera& window = road.AddChild("WindowCamera").Add<Camera>();
  Camera& search = road.AddChild("SearchCamera").Add<Camera>();
  for (Camera* camera : {&window, &search}) {
    camera->fieldOfView = kWindowFieldOfView;
    sets::SetHaze(*camera, 180);
  }
  return {.cams = {roadside, window, search},
          .stageCam = roadside.GetNode(),
          .rests = {kRoadsideCamera, {}, {kStopSpot + Vec3(3.3f, 1.75f, -0.6f), {12, 270, 0}}}};
}

/// The player's own car, one of each in case the choice changes; only the chosen one shows. Returns them.
std::vector<Handle<Node>> BuildPoliceCars(Node& car) {
  std::vector<Handle<Node>> skins;
  for (int i = 0; i < kPoliceCarCount; ++i) skins.push_back(AddPoliceCarSkin(car, i));
  return skins;
}

PullOverRayController& BuildRadarGun(Node& root, Node& road, PullOverManager& level, Node& hint) {
  const RadarParts radar = BuildRadar(root, kRadarAt);
  auto& ray = root.AddChild("RadarGun").Add<PullOverRayController>();
  PullOverRayController::Settings gun{
      ._manager = level,
      .inputs = kAim,
      .moveCube = road.AddChild("AimSpace", kAimSpace).AddChild("Aim", {.position = {0, 0.6f, 0}}),
      .radarObject = radar.radar,
      .tutohand = hint};
  for (int i = 0; i < 3; ++i) {
    gun.rayParameters.borderLines[i] = *radar.lines[i];
    gun.rayParameters.borderTransforms[i] = *radar.starts[i];
  }
  ray.Configure(std::move(gun));
  return ray;
}

PullOverDialogController& BuildBubbles(Node& root, Camera& window) {
  auto& dialogs = root.AddChild("Talk").Add<PullOverDialogController>();
  const auto add = [&](std::string name, Vec3 at, float tail) {
    Node& canvas =
        AddWorldCanvas(window.GetNode(), name, kBubbleUnits, {.position = at, .scale = Vec3(kBubbleUnit)});
    auto& bubble = AddTalkBubble(canvas, "Bubble", {.size = kBubbleUnits, .pivot = {0.5f, 0}},
                                 {.text = "", .tailAt = tail, .textSize = 46});
    bubble.GetNode().SetActive(false);
    return Handle(bubble);
  };
  // The driver's line over his head; the officer's low, over the door, clear of the driver's face, which is
  // what the player reads at that moment.
  dialogs.driverBubbles = {add("DriverSpeech", {0.02f, 0.16f, 1.1f}, 0.3f)};
  dialogs.policeBubbles = {add("PoliceSpeech", {0.02f, -0.36f, 1.1f}, 0.7f)};
  return dialogs;
}

/// The search's fill ring stands beside the gloves on the screen and goes where they go, so that the eye that
/// follows the gloves sees it fill, clear of the driver's face above them.
class RingOverTheGloves final : public Component {
 public:
  Handle<Camera> camera;
  Handle<RectTransform> ring;

 private:
  static constexpr Vec2 kBeside{230, 40};  ///< In canvas units, from the gloves' middle.

  void OnLateUpdate() override {
    if (!ring->GetNode().IsActive() || !camera->GetNode().IsActive()) return;
    ring->SetAnchoredPosition(HudPointOf(*camera, GetNode().Position()) + kBeside);
  }
};

HandSearch::HandDragSearch& BuildSearchHands(Node& road, HandSearch::HandSearchUI& fillBar, Camera& search) {
  Node& hands = road.AddChild("SearchHands");
  // A deep box, so that the hands meet the body whatever its distance from the camera.
  auto& reach = hands.Add<BoxCollider>(Vec3(2.6f, 0.22f, 0.22f));
  reach.center = {-1.1f, 0, 0};
  reach.isTrigger = true;
  auto& drag = hands.Add<HandSearch::HandDragSearch>();
  drag.Configure({.hands = HandSearch::AddGloves(hands),
                  .fillSpeed = 1.3f,
                  .fillBarUI = fillBar,
                  .dragMovementData = {.dragObject = hands,
                                       .xMin = -0.55f,
                                       .xMax = 0.55f,
                                       .yMin = -1.6f,
                                       .yMax = 0.1f,
                                       .interpolationDivider = 500,
                                       .interpolationSpeed = 12,
                                       .moveType = DragMovement::MovementType::ZY}});
  // Above the driver's head and below its name's label, which stands a third of the screen above the middle.
  drag.foundItemTransform = search.GetNode().AddChild("FoundAt", {.position = {0, 0.3f, 1.2f}});
  drag.SetHandsActiveness(false);
  auto& ring = hands.Add<RingOverTheGloves>();
  ring.camera = search;
  ring.ring = fillBar.panel->Require<RectTransform>();
  return drag;
}

}  // namespace

void BuildPullOverScene(Scene& scene) {
  const PullOverRecords records = LoadPullOverRecords();
  Node& root = scene.AddRoot("PullOver");
  auto& level = root.Add<PullOverManager>();
  Node& road = root.AddChild("Road", kRoadSpace);
  BuildSet(road);
  const Cameras cameras = BuildCameras(root, road);
  const PullOverHud hud = BuildHud(root);

  auto& roles = road.AddChild("Roles").Add<RoleDistributor>();
  BuildDrivers(road.AddChild("Drivers"), roles, records.days);
  PullOverCarController& traffic = BuildTraffic(road, records, hud.ui, roles);

  Node& policeCar = root.AddChild("PoliceCar");
  PullOverRayController& radar = BuildRadarGun(root, road, level, *hud.screen.tutorialHand);
  const std::array<Handle<Node>, 2> cuffs = BuildCuffs(root);
  Camera& window = *cameras.cams[1];
  level.Configure({
      .spikeController = BuildSpikeStrip(road, kSpikesAt, kSpikesAcross),
      .handcuffs = cuffs,
      .handcuffParent = cuffs[0]->Parent(),
      .cams = cameras.cams,
      .stageCam = cameras.stageCam,
      .camTransforms = cameras.rests,
      .policeCar = policeCar,
      .policeCars = BuildPoliceCars(policeCar),
      .policeCarTransform = kPoliceCarRest,
      .dragSearch = BuildSearchHands(road, hud.fillBar, *cameras.cams[2]),
      .roleController = roles,
      .dialogController = BuildBubbles(root, window),
      .carController = traffic,
      .UIController = hud.ui,
      .rayController = radar,
      .dizzyMeterController = BuildBreathalyser(window.GetNode(), kBreathalyserAt),
      .PlaneFlight = BuildPlanes(root),
      ._slipController = AddTicketPrinter(window.GetNode(), kPrinterAt),
  });
  hud.ui.Configure({.pullOverManager = level, .pullOverCarController = traffic, .screen = hud.screen});
  AddActing(level, hud.searchHint);
}

}  // namespace kestrow::PullOver
