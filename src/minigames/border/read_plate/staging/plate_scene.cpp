/*
 * Builds the level from the plate records and joins its parts under one root, which stays inactive
 * until the wiring is done. Helpers make the road, police car, beam, traffic and drivers, and
 * return what the last function passes on to the other parts. Some parts refer to each other in
 * rings, such as the traffic and its cars, so one of them is first added bare and gets its
 * settings once the others exist. The order of the calls in BuildReadPlateScene therefore matters:
 * a part must exist before another takes a handle to it.
 */
#include "minigames/border/read_plate/staging/plate_scene.h"

#include <fmt/core.h>

#include "art/effects/effects.h"
#include "art/model/model_cache.h"
#include "art/model/palette.h"
#include "art/people/cast.h"
#include "art/people/portraits.h"
#include "art/sets/sets.h"
#include "art/vehicles/number_plates.h"
#include "engine/animation/animation_graph.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "minigames/border/read_plate/car_plate_cam.h"
#include "minigames/border/read_plate/car_plate_level.h"
#include "minigames/border/read_plate/car_plate_police_car.h"
#include "minigames/border/read_plate/car_plate_road.h"
#include "minigames/border/read_plate/car_plate_search_manager.h"
#include "minigames/border/read_plate/car_plate_selection.h"
#include "minigames/border/read_plate/plate_table.h"
#include "minigames/border/read_plate/selectable_car.h"
#include "minigames/border/read_plate/staging/plate_capture.h"
#include "minigames/border/read_plate/staging/plate_cast.h"
#include "minigames/border/read_plate/staging/plate_hud.h"
#include "minigames/common/chosen.h"
#include "minigames/common/level_stage.h"
#include "minigames/common/police_car_skins.h"
#include "minigames/common/road/road_lanes.h"
#include "minigames/common/road/road_set.h"
#include "minigames/common/ticket_printer.h"

namespace kestrow::CarPlateCheck {
namespace {

const RoadLanes kLanes{.count = kLaneCount};
/// Tarmac beside the outer lanes, wide enough for a car pulled over at x +-6.25.
constexpr float kShoulder = 3.4f;
constexpr float kPoliceStartZ = 10;
/// Ahead of each body, in each lane, the point it steers by.
constexpr float kLanePointAhead = 12;

// Offsets from the police car. At full speed the camera is 0.6 higher and 2.5 further back than at
// cruising, which brings more of the road into view.
const Vec3 kCruiseOffset{0, 7, -10.5f}, kSpeedingOffset{0, 7.6f, -13};
const Vec3 kChaseOffset{0, 7.3f, -12}, kPullOverOffset{0, 7.8f, -12.5f};
const Vec3 kCameraEuler{20, 0, 0};
constexpr float kFieldOfView = 56;

/// The aim: across the road from the police car, and along it from near to far.
constexpr float kAimHeight = 0.6f;
// Limits of the aim's local x and y; the cross piece is turned so that its y runs along the road.
// The second pair is thus a distance ahead of the police car, and kAimStart has to lie within it.
const Vec2 kAimAcross{-4.8f, 4.8f}, kAimAlong{7, 27};
constexpr float kAimStart = 15;

/// Held up in the lower left of the talk's view, clear of the driver's face and of the pedal.
const Pose kPrinterAt{{-0.2f, -0.3f, 1.25f}, {-12, 10, 0}};

/// Where the traffic waits, behind the start, each car a length further back.
constexpr float kParkedZ = -40, kParkedGap = 9;

constexpr int kIgnored = RaycastCarSelection::kIgnoredLayer;

// Shared by the police car and the traffic, so both change lanes alike. The curve rises evenly,
// from 0.7 at 0 through 0.85 at 0.5 to 1 at 1.
LaneTurn Turning() {
  return {.turnMoveSpeed = 3.2f, .turnSpeed = 120, .rotationCurve = [](float a) { return 0.7f + 0.3f * a; }};
}

// The points hang from the car's root, not from the body that steers by them: the root holds the
// middle of the road, so they keep to their lanes while the body slides across.
std::vector<Handle<Node>> AddLanePoints(Node& car) {
  std::vector<Handle<Node>> points;
  for (int lane = 0; lane < kLanes.count; ++lane)
    points.push_back(
        car.AddChild(fmt::format("Lane{}", lane), {.position = {kLanes.X(lane), 0, kLanePointAhead}}));
  return points;
}

/// The road set of this play, the one place where the counter picks it: only its stretches are built, and
/// the rules are given it alone. A trigger lies across each stretch's middle.
Handle<RoadTiles> BuildRoads(Node& root, const PlateRecords& records, RoadPlacementSystemManager& roads) {
  const int chosen = VariantIndexOf(kReadPlateTable, std::ssize(records.roads));
  const PlateRoadSet& chosenSet = records.roads[chosen];
  Node& set = root.AddChild(fmt::format("RoadSet{}", chosen));
  // The tiles are laid by the same segmentLength that each is built with; if the two differed, the
  // stretches would gap or overlap.
  RoadTilesSettings tiles{
      .length = records.segmentLength, .start = 0, .laidAtReset = RoadPlacementSystemManager::kLaidAtStart};
  for (int i = 0; i < chosenSet.segments; ++i) {
    // Each stretch adds its index to the set's seed, so neighbours get different seeds while the
    // set gets the same ones in every play: a seed of 40 gives 40, 41, 42.
    Node& tile = AddRoadTile(set, {},
                             {.length = records.segmentLength,
                              .lanes = kLanes.count,
                              .seed = chosenSet.seed + i,
                              .shoulder = kShoulder});
    Node& trigger = tile.AddChild("Trigger", {.position = {0, 1, records.segmentLength / 2}});
    trigger.layer = kIgnored;
    // Reaches over both shoulders, so the police car crosses it from whichever lane. Centred at 1
    // and 3 high, it spans -0.5 to 2.5, which takes in the hull's 0 to 1.5.
    trigger.Add<BoxCollider>(Vec3(2 * (kLanes.HalfWidth() + kShoulder), 3, 1)).isTrigger = true;
    trigger.Add<RoadCollisionRePlacement>().manager = roads;
    tiles.tiles.push_back(tile);
  }
  Handle<RoadTiles> road = set.Add<RoadTiles>(std::move(tiles));
  set.SetActive(false);
  return road;
}

struct PoliceParts {
  CarPlatePoliceCarController& controller;
  Node& beamStart;
  Node& aimAcross;
  Node& aimAlong;
};

// The controller comes back with its own nodes and the records' numbers set; the other parts of
// the level are filled into its settings by BuildReadPlateScene once they are built.
PoliceParts BuildPoliceCar(Node& root, const PlateRecords& records) {
  Node& car = root.AddChild("PoliceCar", {.position = {0, 0, kPoliceStartZ}});
  car.Add<RigidBody>().isKinematic = true;  // So that the road's triggers hear of its hull.
  Node& body = car.AddChild("Body");
  std::vector<Handle<Node>> skins;
  // A place for each of the player's cars, but only the chosen one's model: the choice cannot change on the
  // road, and the other eleven cost a third of the scene's triangles and memory.
  const int chosen = ChosenPoliceCar(kPoliceCarCount);
  // Bare nodes keep the places of the cars not chosen, so an index into playerCars is still the
  // car's number: with 4 chosen, skins[4] has the model and the rest are empty.
  for (int i = 0; i < kPoliceCarCount; ++i)
    skins.push_back(i == chosen ? AddPoliceCarSkin(body, i) : body.AddChild(fmt::format("Skin{}", i)));
  Node& hull = body.AddChild("Hull");
  hull.layer = kIgnored;
  hull.tag = "Player";
  hull.Add<BoxCollider>(Vec3(1.9f, 1.5f, 4.4f)).center = {0, 0.75f, 0};
  Node& speed = body.AddChild("SpeedParticle");
  for (const float side : {-0.75f, 0.75f})
    AddEffect(speed, Effect::DustTrail, {.position = {side, 0.1f, -1.7f}}, EffectStart::OnEnable);
  Node& hit = body.AddChild("HitParticle", {.position = {0, 1, 2.6f}, .scale = Vec3(1.6f)});
  AddEffect(hit, Effect::HitStars, {}, EffectStart::OnEnable);
  // Carried by the body, so the beam's start changes lanes with the car. The aim below hangs from
  // the root instead, and a lane change does not drag it sideways.
  Node& beamStart = body.AddChild("BeamStart", {.position = {0, 1.75f, 0.4f}});

  // The drag holds the aim's cross piece at its own height 0, so the height is its parent's.
  Node& height = car.AddChild("AimHeight", {.position = {0, kAimHeight, 0}});
  // Turning by 90 about x makes local y point ahead: with the car at z 10 and AimAlong at y 15,
  // the aim begins at z 25, 0.6 above the road.
  Node& across = height.AddChild("AimAcross", {.euler = {90, 0, 0}});
  Node& along = across.AddChild("AimAlong", {.position = {0, kAimStart, 0}});
  auto& controller = car.Add<CarPlatePoliceCarController>(
      CarPlatePoliceCarController::Settings{.speedParticle = speed,
                                            .hitParticle = hit,
                                            .playerCars = std::move(skins),
                                            .maxSpeed = records.boostSpeed,
                                            .minSpeed = records.cruiseSpeed,
                                            .carTurnParent = body,
                                            .turn = Turning(),
                                            .roadPoints = AddLanePoints(car),
                                            .turnRayD = records.lookAhead,
                                            .chaseDistanceOffest = records.chaseDistance});
  return {controller, beamStart, across, along};
}

/// The beam: four lines from the roof to a square's corners.
CastRayLineRendPositioner& BuildBeam(Node& root) {
  Node& beam = root.AddChild("Beam");
  auto& looks = beam.Add<CastRayLineRendPositioner>();
  CastRayLineRendPositioner::Settings parts;
  Node& lines = beam.AddChild("Lines");
  for (int i = 0; i < 4; ++i) {
    auto& line = lines.AddChild(fmt::format("Line{}", i)).Add<LineRenderer>();
    line.width = 0.08f;
    line.endTaper = 0;
    line.startColor = palette::kSky.WithAlpha(0.9f);
    line.endColor = palette::kYellow.WithAlpha(0.9f);
    parts.pointRenderers[i] = line;
  }
  Node& square = beam.AddChild("Square");
  Node& frame = square.AddChild("Frame");
  AddUniqueModel(frame, "Edges", [](Model& m) {
    constexpr float kHalf = 1.1f, kBar = 0.09f;
    m.Box({2 * kHalf, kBar, kBar}, palette::kYellow).At(0, kHalf, 0);
    m.Box({2 * kHalf, kBar, kBar}, palette::kYellow).At(0, -kHalf, 0);
    m.Box({kBar, 2 * kHalf, kBar}, palette::kYellow).At(kHalf, 0, 0).Mirror();
  });
  // Has to equal kHalf, the frame's half size, or the lines would end beside the corners of the
  // bars.
  constexpr float kCorner = 1.1f;
  for (int i = 0; i < 4; ++i) {
    // The lowest bit of i picks the side and the next one the height: 0 is (-1.1, -1.1), 1 is
    // (1.1, -1.1), 2 is (-1.1, 1.1) and 3 is (1.1, 1.1).
    const Vec3 corner{i % 2 ? kCorner : -kCorner, i / 2 ? kCorner : -kCorner, 0};
    parts.squarePoints[i] = frame.AddChild(fmt::format("Corner{}", i), {.position = corner});
  }
  // The clips scale Frame, under which the corners hang, so the points move with the bars: at
  // Big's 1.3 they are 1.43 from the middle each way. Small keeps a key at 1 so that the frame has
  // a size to come back to.
  const Clip small{.length = 0.2f, .tracks = {Track::Scale("Frame", {{0, Vec3(1)}})}};
  const Clip big{.length = 0.2f,
                 .tracks = {Track::Scale("Frame", {{0, Vec3(1)}, {0.2f, Vec3(1.3f), Ease::OutBack}})}};
  parts.plateSquareAnimator = square.Add<Animator>(
      AnimationGraph({{.name = "Small", .clip = small}, {.name = "Big", .clip = big}},
                     {{.to = "Big", .when = {When::True("isScaled")}, .fade = 0.1f},
                      {.to = "Small", .when = {When::False("isScaled")}, .fade = 0.1f}}));
  parts.squareSprite = square;
  parts.lineRendsHolder = lines;
  looks.Configure(std::move(parts));
  return looks;
}

// Made from the index alone, so the two calls for one car agree. 0 gives KS 121 A, 1 gives KS 500
// B, 2 gives KS 879 C, and 3 passes the thousand and gives KS 258 D. 379 shares no factor with
// 1000, so the digits do not repeat within a thousand cars. The index must not be negative, or the
// letter would leave A to Z.
std::string SomePlate(int number) {
  return fmt::format("KS {:03} {}", (number * 379 + 121) % 1000, char('A' + number % 26));
}

std::vector<Handle<SelectableCar>> BuildTraffic(Node& root, const PlateRecords& records,
                                                const SelectableCar::Settings& common) {
  MakeCarsAtOnce(records.trafficCars);
  std::vector<Handle<SelectableCar>> cars;
  for (int i = 0; i < std::ssize(records.trafficCars); ++i) {
    Node& car =
        root.AddChild(fmt::format("TrafficCar{}", i), {.position = {0, 0, kParkedZ - kParkedGap * i}});
    auto& driver = car.Add<TrafficDriver>(TrafficDriverSettings{.speed = records.cruiseSpeed});
    // The lane's offset is on the body, in lane 1 to begin with. The root keeps x 0, since
    // TrafficDriver moves it along z.
    Node& body = car.AddChild("Body", {.position = {kLanes.X(1), 0, 0}});
    Vehicle& vehicle = AddCar(body, records.trafficCars[i]);
    const std::array<Handle<Label>, 2> plates = AddNumberPlates(vehicle, SomePlate(i));
    const Bounds bounds = vehicle.LocalBounds();
    // Fitted to the vehicle's own box, so a long car can be met by the beam along its whole
    // length. It must be on this node, which is handed on as carTurnParent.
    body.Add<BoxCollider>(bounds.Size()).center = bounds.Center();
    Node& smoke = body.AddChild("Smoke", {.position = {0, bounds.max.y - 0.4f, bounds.max.z - 0.7f}});
    AddEffect(smoke, Effect::Smoke, {}, EffectStart::OnEnable);
    smoke.SetActive(false);
    SelectableCar::Settings settings = common;
    settings.outlines = {vehicle.Renderer()};
    settings.plates = {plates.begin(), plates.end()};
    settings.ownPlate = SomePlate(i);
    settings.driver = driver;
    settings.carTurnParent = body;
    settings.npcPlacerPos = vehicle.DriverSeat();
    settings.vehicle = vehicle;
    settings.smokeParticleP = smoke;
    settings.roadPoints = AddLanePoints(car);
    settings.turn = Turning();
    // The same speed as the TrafficDriver's above and the police car's minSpeed, so that the gaps
    // hold while both cruise.
    settings.minSpeed = records.cruiseSpeed;
    settings.maxUnReserveDist = records.fallBehind;
    cars.push_back(car.Add<SelectableCar>(std::move(settings)));
  }
  return cars;
}

// Makes the bodies of every variant, not just one, in the records' order, and keeps them 20 below
// the road. Each body goes into two lists: the npcs' list of them all, and that of its own
// variant's controller.
CarPlateLevelManager& BuildDrivers(Node& root, const PlateRecords& records, Node& lookAt,
                                   CarPlateSearchManager& game, CarPlateSelectableNpcsManager& npcs) {
  auto& manager = root.AddChild("Drivers").Add<CarPlateLevelManager>();
  Node& waiting = root.AddChild("DriversWaiting", {.position = {0, -20, 0}});
  for (int v = 0; v < std::ssize(records.variants); ++v) {
    auto& level = manager.GetNode().AddChild(fmt::format("Variant{}", v)).Add<CarPlateLevelController>();
    for (const PlateDriver& driver : records.variants[v].drivers) {
      CarPlateSelectableNpc& body = AddDriverBody(waiting, driver, lookAt, game);
      npcs.selectableNpcs.emplace_back(body);
      // The photo is made from the same outfit name as the body, so the card and the person match.
      level.selectableLicenceChars.push_back(
          {.selectedChar = body,
           .carPlaceCharData = {
               .carPlateCharDataStatus = driver.status,
               .charFace = PortraitOf(OutfitNamed(driver.person), {.yaw = 0, .background = palette::kSky}),
               .licencePlate = driver.plate}});
      // Pushed in step with selectableLicenceChars: entry i of both lists is the same driver, so
      // leaving one out here would shift the texts of those after him.
      level.plateLocalizationDatas.push_back(driver.texts);
    }
    manager.carPlateLevelControllers.emplace_back(level);
  }
  return manager;
}

}  // namespace

void BuildReadPlateScene(Scene& scene) {
  const PlateRecords records = LoadPlateRecords();
  Node& root = scene.AddRoot("ReadPlate");
  root.SetActive(false);  // Until it is wired.
  auto& game = root.Add<CarPlateSearchManager>();
  const Vec3 cameraAt = Vec3(0, 0, kPoliceStartZ) + kCruiseOffset;
  Camera& camera = AddLevelCamera(
      root, {.pose = {cameraAt, kCameraEuler}, .fieldOfView = kFieldOfView, .shadowReach = 30, .haze = 140});
  sets::AddClouds(camera.GetNode(), {.position = {0, 16, 110}},
                  {.count = 6, .area = {80, 10, 6}, .size = 1.4f, .seed = 9});

  auto& roads = root.AddChild("Road").Add<RoadPlacementSystemManager>();
  roads.roadHolder = BuildRoads(roads.GetNode(), records, roads);

  const PoliceParts police = BuildPoliceCar(root, records);
  auto& cam = camera.GetNode().Add<CarPlateCamController>(
      CarPlateCamController::Settings{.maxSpeedOffset = kSpeedingOffset,
                                      .minSpeedOffset = kCruiseOffset,
                                      .carPulloverOffset = kPullOverOffset,
                                      .carChaseOffset = kChaseOffset,
                                      .carTransform = police.controller.settings.carTurnParent,
                                      .followSpeed = 4});

  auto& npcs = root.AddChild("DriverBodies").Add<CarPlateSelectableNpcsManager>();
  CarPlateLevelManager& levelManager = BuildDrivers(root, records, camera.GetNode(), game, npcs);
  Figure& capture = AddCapturePolice(root.AddChild("CapturePolice"));
  // Sits on the officer's own node, and its late update turns the camera, so the officer is put
  // away by moving him out of sight while his node stays active. The car is a separate node and is
  // switched off.
  auto& arrival = capture.GetNode().Add<CaptureArrival>();
  arrival.officer = capture;
  arrival.car = AddPoliceCarSkin(root.AddChild("CaptureCar"), ChosenPoliceCar(kPoliceCarCount));
  arrival.camera = camera.GetNode();

  PlateHud hud = BuildHud(root, camera);
  auto& ui = *hud.hud.Find<CarPlateUIControlller>();
  auto& card = hud.hud.Add<UICarIDController>(std::move(hud.card));
  auto& marker = hud.hud.Add<CarPlateUIShower>(std::move(hud.marker));
  CastRayLineRendPositioner& beam = BuildBeam(root);

  Node& aim = root.AddChild("Aim");
  auto& selection =
      aim.Add<RaycastCarSelection>(RaycastCarSelection::Settings{.policeCarRef = police.controller,
                                                                 .uIControlllerRef = ui,
                                                                 .uiShower = marker,
                                                                 .levelManager = levelManager,
                                                                 .gasButtonIEventHandler = hud.pedal,
                                                                 .rendPositioner = beam,
                                                                 .rayStartPosition = police.beamStart,
                                                                 .rayFinalPosition = police.aimAlong});
  auto& drag = aim.Add<CastRayPointDrag>(CastRayPointDrag::Settings{.raycastCarSelection = selection,
                                                                    .horizontalDragObject = police.aimAcross,
                                                                    .verticalDragObject = police.aimAlong,
                                                                    .horizontalMinMax = kAimAcross,
                                                                    .verticalMinMax = kAimAlong,
                                                                    .interpolationDivider = 95,
                                                                    .interpolationSpeed = 12,
                                                                    .interpolationDivider_2 = 60,
                                                                    .interpolationSpeed_2 = 12});
  // The pedal needs the drag, the drag needs the selection, and the selection needs the pedal. The
  // ring is closed here: the selection took the pedal before it was configured, and the pedal gets
  // its parts now.
  hud.pedalParts.castRayPointDrag = drag;
  hud.pedalParts.carPlatePoliceCarController = police.controller;
  hud.pedal.Configure(std::move(hud.pedalParts));

  // Added empty because each car keeps a handle to this component, while its own settings need the
  // list of finished cars.
  auto& traffic =
      root.AddChild("Traffic").Add<CarPlacementSystemManager>(CarPlacementSystemManager::Settings{});
  const SelectableCar::Settings common{.playerRef = police.controller,
                                       .camRef = cam,
                                       .uICarIDRef = card,
                                       .levelManager = levelManager,
                                       .uIControlller = ui,
                                       .carPlacement = traffic};
  traffic.settings = {.selectableCars = BuildTraffic(root, records, common),
                      .randomTimerMin = records.releaseEveryMin,
                      .randomTimerMax = records.releaseEveryMax,
                      .carStartForwardStep = records.firstRelease,
                      .carStepAmountMin = records.releaseStepMin,
                      .carStepAmountMax = records.releaseStepMax};

  CarPlatePoliceCarController::Settings& car = police.controller.settings;
  car.carPlateUIControlller = ui;
  car.levelManager = levelManager;
  car.uICarIDController = card;
  car.carPlateCamController = cam;
  car.raycastCarSelection = selection;
  car.carPlacement = traffic;

  CarPlateUIControlller::Settings buttons = std::move(hud.buttons);
  buttons.policeCarRef = police.controller;
  buttons.carIDController = card;
  buttons.castRayPointDrag = drag;
  buttons.carPlateUIShower = marker;
  buttons.pullOverSlipController = AddTicketPrinter(camera.GetNode(), kPrinterAt);
  // Replaces the settings whole, so whatever the controller needs must be in buttons by now. The
  // clicks bound in BuildHud call this same component, so they need no new binding.
  ui.settings = std::move(buttons);

  // The lambda keeps a reference to arrival, which lives on the capture officer's node under root,
  // so it must not be called once that node is gone. arrival is also a level item, whose init and
  // reset put the capture car and the officer away.
  game.Configure(
      {.levelItems = {&levelManager, &npcs, &roads, &police.controller, &cam, &traffic, &drag, &ui, &arrival},
       .levelManager = levelManager,
       .takeDowns = AddCaptureTakeDowns(root, capture),
       .levelCam = camera,
       .bringCapturePolice = [&arrival](Node& seated, Vec3 driverAt, const Pose& officer,
                                        std::function<void()> arrived) {
         arrival.Bring(seated, driverAt, officer, std::move(arrived));
       }});
  root.SetActive(true);
}

}  // namespace kestrow::CarPlateCheck
