#include "minigames/border/car_cops/staging/car_cops_scene.h"

#include "art/effects/effects.h"
#include "art/items/items.h"
#include "art/people/cast.h"
#include "art/people/portraits.h"
#include "art/vehicles/number_plates.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "minigames/border/car_cops/car_cops_baggage_item.h"
#include "minigames/border/car_cops/car_cops_camera_manager.h"
#include "minigames/border/car_cops/car_cops_car_controller.h"
#include "minigames/border/car_cops/car_cops_game_manager.h"
#include "minigames/border/car_cops/car_cops_level_controller.h"
#include "minigames/border/car_cops/staging/car_cops_acting.h"
#include "minigames/border/car_cops/staging/car_cops_cast.h"
#include "minigames/border/car_cops/staging/car_cops_hud.h"
#include "minigames/border/car_cops/staging/car_cops_props.h"
#include "minigames/common/level_stage.h"

namespace kestrow::CarCops {
namespace {

/// The near lane, where the car stops with its driver's door to the camera and its nose to -x.
constexpr float kLaneZ = -5.6f;
const PositionRotationValues kCarStop{{0, 0, kLaneZ}, {0, -90, 0}};
/// Down the road, just out of sight of the camera's first pose, where each car waits: near enough to come
/// into the camera's view soon after the camera has turned to the road.
const PositionRotationValues kCarWaits{{12, 0, kLaneZ}, {0, -90, 0}};
/// Quick enough to have stopped as the camera comes down to the driver after the walk, so that nobody waits
/// on an empty road for it.
constexpr float kDriveUpSeconds = 2;

/// At the verge, stretching before the shift, half turned to the camera.
const Pose kPoliceStart{{0.9f, 0, -13.2f}, {0, -140, 0}};
const Vec3 kCameraStart{-2.9f, 1.7f, -17.4f};
/// After the walk, high over the officer's shoulder at the kerb, with the road and the car coming up beyond
/// him; the camera goes down from here to the driver as the car stops. A car let go is watched away from
/// here too.
const Vec3 kCameraOverShoulder{-0.9f, 2.8f, -13.9f};
const Vec3 kCameraOverShoulderLooks{1.6f, 0.7f, -5.6f};
const Vec3 kCameraStartLooks{0.5f, 1.0f, -12.2f};
constexpr float kFieldOfView = 50;

/// The camera's path along the car, on the road side of the officer, who stops behind it, and what it looks
/// at from each end and its middle. The two halves are as long as each other, so that the middle of the
/// slider is the middle of the path.
/// At the driver the camera stands at the height of his face and looks level through the side window, so that
/// the roof cuts no hat and no pillar crosses a face.
const std::vector<Vec3> kPath{{-4.6f, 1.2f, -8.6f}, {-0.45f, 1.3f, -9.7f}, {3.7f, 2.3f, -8.7f}};
const Vec3 kFrontPoint{-2.15f, 0.55f, kLaneZ};
const Vec3 kMidPoint{-0.35f, 1.15f, kLaneZ - 0.25f};
const Vec3 kBackPoint{1.55f, 0.9f, kLaneZ};

/// Out by the car's front wing the officer cuffs the driver, who faces the camera.
const PositionRotationValues kPoliceArrest{{-1.5f, 0, -7.4f}, {0, 180, 0}};
const Vec3 kCameraArrest{1.9f, 1.65f, -11.2f};
const Vec3 kCameraArrestLooks{-1.4f, 0.95f, -7.7f};

PositionRotationValues Looking(Vec3 from, Vec3 at) { return {from, ToEuler(LookRotation(at - from))}; }

constexpr float kItemSize = 0.22f;

AnimationGraph CarGraph() {
  return AnimationGraph(
      {{.name = "Wheel_Run", .clip = Clip{.tracks = {Track::Show("Exhaust", {{0, true}})}}},
       {.name = "Wheel_Idle", .clip = Clip{.tracks = {Track::Show("Exhaust", {{0, false}})}}}});
}

std::vector<Handle<CarCopsBaggageItem>> PackTrunk(const Trunk& trunk, const CarCopsCase& each) {
  std::vector<Handle<CarCopsBaggageItem>> packed;
  const int count = std::ssize(each.baggage);
  for (int i = 0; i < count; ++i) {
    const float x =
        count == 1 ? 0 : Lerp(-trunk.width / 2 + 0.15f, trunk.width / 2 - 0.15f, i / (count - 1.0f));
    // Named for the thing, which the acting names as it lands.
    const items::Item& item = items::ItemNamed(each.baggage[i]);
    Node& holder = trunk.well.AddChild(std::string(item.key), {.position = {x, 0.03f, -0.05f}});
    Node& model = items::AddItem(holder, item, kItemSize, {.position = {0, kItemSize / 2, 0}});
    auto& box = holder.Add<BoxCollider>(Vec3(0.3f, 0.3f, 0.3f));
    box.center = {0, 0.15f, 0};
    auto& baggage = holder.Add<CarCopsBaggageItem>();
    std::vector<Handle<MeshRenderer>> outlines;
    for (MeshRenderer* mesh : model.FindAll<MeshRenderer>(Among::All)) outlines.emplace_back(*mesh);
    const float ground = -trunk.well.LocalPosition().y;
    baggage.Configure({.myOutlines = std::move(outlines),
                       .jumpPower = 0.9f,
                       .jumpDuration = 0.55f,
                       .movePosLeft = {x - 1.3f, ground, -1.1f},
                       .movePosRight = {x + 1.3f, ground, -1.1f},
                       .myCollider = box});
    packed.emplace_back(baggage);
  }
  return packed;
}

CarCopsLevelController& BuildCase(Node& root, int index, const CarCopsCase& each, CarCopsUIManager& ui) {
  Node& node = root.AddChild(fmt::format("Case{}", index));
  auto& level = node.Add<CarCopsLevelController>();
  const Sprite face = PortraitOf(OutfitNamed(each.levelData.characterFace), {.yaw = 0, .background = kSky});

  Node& carNode = node.AddChild("Car");
  kCarWaits.ReSetTransformValues(carNode);
  Vehicle& vehicle = AddCar(carNode, each.car);
  AddNumberPlates(vehicle, each.plateOnCar);
  const Trunk trunk = AddTrunk(vehicle, each.car.color);
  const Bounds bounds = vehicle.LocalBounds();
  const Pose exhaust = vehicle.HasSpot(vehicle_spot::kExhaust)
                           ? vehicle.Spot(vehicle_spot::kExhaust)
                           : Pose{.position = {0.45f, 0.3f, bounds.min.z}, .euler = {0, 180, 0}};
  AddEffect(vehicle.Body(), Effect::Smoke, exhaust, EffectStart::OnEnable).GetNode().name = "Exhaust";
  const Driver driver = AddDriver(vehicle.DriverSeat(), each.driver);
  level.Configure({.levelData = each.levelData, .isCriminal = each.isCriminal, .characterFace = face});

  auto& car = carNode.Add<CarCopsCarController>();
  auto& carAnimator = carNode.Add<Animator>(CarGraph());
  car.Configure({.myCharAnimator = driver.figure.BodyAnimator(),
                 .myAnimator = carAnimator,
                 .carMovementPoint = kCarStop,
                 .movementTime = kDriveUpSeconds,
                 .carUIManager = ui,
                 .charArrestPosRot = CuffedAt(kPoliceArrest),
                 .handCuffs = driver.handCuffs,
                 .baggageDoorTr = trunk.lid,
                 .baggageDoorClosedPosRot = trunk.closed,
                 .baggageDoorOpenPosRot = trunk.open,
                 .baggageItems = PackTrunk(trunk, each)});
  node.SetActive(false);
  return level;
}

}  // namespace

void BuildCarCopsScene(Scene& scene) {
  const std::vector<CarCopsCase> cases = LoadCarCopsCases();
  Node& root = scene.AddRoot("CarCops");
  auto& game = root.Add<CarCopsGameManager>();
  const PositionRotationValues start = Looking(kCameraStart, kCameraStartLooks);
  Camera& camera = AddLevelCamera(
      root, {.pose = {start.Position, start.Rotation}, .fieldOfView = kFieldOfView, .shadowReach = 22});
  BuildRoadside(root, kLaneZ);

  Figure& police = AddPolice(root.AddChild("PoliceHolder", kPoliceStart));
  const CarCopsHud hud = BuildHud(root);

  std::vector<Handle<CarCopsLevelController>> levels;
  for (int i = 0; i < std::ssize(cases); ++i) levels.emplace_back(BuildCase(root, i, cases[i], hud.ui));

  Node& look = root.AddChild("LookTarget", {.position = kMidPoint});
  auto& path = root.AddChild("CameraPath").Add<SplinePath>(kPath);
  // No officer has an arrest camera of his own: all seventeen stand alike for the cuffing and were seen
  // framed alike from the one pose.
  auto& cameraManager = camera.GetNode().Add<CarCopsCameraManager>();
  cameraManager.Configure({.lookTarget = look,
                           .path = path,
                           .copsUIManager = hud.ui,
                           .idCardPlacerRect = hud.cardHolder,
                           .idCardBackPos = {0, 70},
                           .carCopsGameManager = game,
                           .camMovePos = Looking(kCameraOverShoulder, kCameraOverShoulderLooks),
                           .camArrestPosRot = Looking(kCameraArrest, kCameraArrestLooks),
                           .frontPoint = kFrontPoint,
                           .midPoint = kMidPoint,
                           .backPoint = kBackPoint});
  CarCopsUIManager::Settings& ui = hud.ui.settings;
  ui.gameManager = game;
  ui.cameraManager = cameraManager;
  ui.moveSlider->changed.Add(cameraManager, &CarCopsCameraManager::OnSliderValueChanged);

  game.Configure({.levelCamera = camera,
                  .carCopsCameraManager = cameraManager,
                  .uiManager = hud.ui,
                  .polices = {{DataModel::SelectedCharacter, police.BodyAnimator()}},
                  .carCopsLevels = std::move(levels),
                  .policeArrestPosRot = kPoliceArrest});
  auto& acting = root.Add<CarCopsActing>();
  acting.game = game;
  acting.ui = hud.ui;
  acting.camera = camera;
  acting.letGoView = Looking(kCameraOverShoulder, kCameraOverShoulderLooks);
  acting.findTag = hud.findTag;
  acting.trunkHint = hud.trunkHint;
  acting.decisionHint = hud.decisionHint;
}

}  // namespace kestrow::CarCops
