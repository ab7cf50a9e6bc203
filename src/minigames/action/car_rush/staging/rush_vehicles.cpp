#include "minigames/action/car_rush/staging/rush_vehicles.h"

#include "art/effects/camera_shake.h"
#include "art/effects/effects.h"
#include "art/model/palette.h"
#include "art/ui/kit.h"
#include "art/vehicles/vehicles.h"
#include "core/persistence/data_model.h"
#include "core/util/sound/sound_manager.h"
#include "engine/animation/virtual_camera.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "minigames/action/car_rush/staging/rush_props.h"
#include "minigames/common/level_stage.h"
#include "minigames/common/police_car_skins.h"
#include "minigames/common/road/traffic_driver.h"
#include "minigames/common/road/traffic_wrecks.h"
#include "minigames/common/road_cars.h"

namespace kestrow::RushLevel2 {
namespace {

constexpr int kTextSuspect = 5;
constexpr float kStartZ = 2;

/// Behind and above the police car, looking down the road past it: in a tall picture the road ahead fills
/// the upper half, where the traffic comes into view.
const Vec3 kCameraFrom{0, 7.6f, -12.5f}, kCameraLooksAhead{0, 0, 16};
/// Across the road it follows a lane change a moment late, which shows the move.
constexpr float kCameraLag = 0.12f;
constexpr float kCameraTarget = 1.0f;  ///< Above the road, at the car's middle.
/// Where the ropes leave the police car: its front bumper.
const Vec3 kRopeStart{0, 0.75f, 2.2f};
/// Bright and as thick as a tow strap, so that the catch reads from the chase's camera.
constexpr float kRopeWidth = 0.16f;
constexpr float kTagScale = 0.012f;
/// The suspect's tag keeps its size on the screen from this far on, so that it is read from the start, when
/// he is a dot far down the road among the traffic.
constexpr float kTagFullFrom = 30;

/// Grows the tag with its distance from the camera beyond `kTagFullFrom`.
class DistantTag final : public Component {
 private:
  void OnLateUpdate() override {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const float away = Distance(camera->GetNode().Position(), GetNode().Position());
    GetNode().SetLocalScale(kTagScale * std::max(1.0f, away / kTagFullFrom));
  }
};

void AddHull(Node& node, const Bounds& bounds, int layer, const char* tag = "") {
  node.layer = layer;
  node.tag = tag;
  node.Add<BoxCollider>(bounds.Size()).center = bounds.Center();
}

Node& AddHiddenEffect(Node& parent, Effect effect, const Pose& pose) {
  return AddEffect(parent, effect, pose, EffectStart::OnEnable).GetNode().SetActive(false);
}

std::vector<Handle<Node>> BuildModels(Node& body, PlayerCarSettings& settings, Node& carrier) {
  std::vector<Handle<Node>> models;
  MakePoliceCarsAtOnce(Finish::Plain);
  for (int i = 0; i < kPoliceCarCount; ++i) {
    Node& model = body.AddChild("Car" + std::to_string(i));
    // Seen from behind at 12 to 16 m, a third of the screen wide at the most: the fine finish's rounder
    // edges cost twice the triangles there.
    AddPoliceCarSkin(model, i, Finish::Plain).SetActive(true);
    model.SetActive(false);
    models.push_back(model);
    // On the carrier, so that the camera comes across the road with the car and it never leaves the picture.
    settings.camFollowTargets.push_back(
        carrier.AddChild("CamTarget" + std::to_string(i), {.position = kUp * kCameraTarget}));
  }
  return models;
}

Chaser& BuildChaseZone(Node& carrier, const RushRecords& records, Chaser::Settings& chasing) {
  constexpr float kNose = 2.3f;
  Node& zone = carrier.AddChild("ChaseZone", {.position = {0, 1, kNose + records.chaseZoneLength / 2}});
  zone.layer = kChaseZoneLayer;
  // Narrower than a lane, so that a car in the next lane is never in it.
  zone.Add<BoxCollider>(Vec3(1.6f, 2, records.chaseZoneLength)).isTrigger = true;
  auto& chaser = zone.Add<Chaser>();
  chasing.chaseTime = records.chaseTime;
  chasing.ropeTarget = carrier.AddChild("RopeTarget", {.position = kRopeStart});
  return chaser;
}

void BuildRopes(Node& root, Chaser::Settings& chasing) {
  for (int i = 0; i < 2; ++i) {
    auto& rope = root.AddChild("Rope" + std::to_string(i)).Add<LineRenderer>();
    rope.width = kRopeWidth;
    rope.endTaper = 1;
    rope.startColor = rope.endColor = palette::kOrange;
    chasing.renderers[i] = rope;
  }
}

VirtualCamera& BuildCamera(Node& root) {
  // It draws to 110 of its haze's 170: what lies beyond is mostly faded into the sky already, and the road
  // tiles there were a quarter of the picture's triangles.
  Camera& camera =
      AddLevelCamera(root, {.fieldOfView = 52, .shadowReach = 40, .haze = 170, .drawDepth = 110});
  camera.GetNode().Add<CameraDirector>().blendTime = 0;
  auto& shot = root.AddChild("ChaseCam").Add<VirtualCamera>();
  shot.followOffset = kCameraFrom;
  shot.lookOffset = kCameraLooksAhead;
  shot.damping = kCameraLag;
  return shot;
}

}  // namespace

PoliceCarParts BuildPoliceCar(RushGameManager& level, const RushRecords& records, const RoadLanes& lanes) {
  Node& root = level.GetNode();
  Node& car = root.AddChild("PoliceCar");
  car.Add<RigidBody>().isKinematic = true;  // So that it hears what its hull runs into.
  Node& carrier = car.AddChild("Steer");
  Node& body = carrier.AddChild("Body");

  PlayerCarSettings settings{
      .interpolationDivider = records.interpolationDivider,
      .interpolationSpeed = records.interpolationSpeed,
      .returnNormalTime = records.returnNormalTime,
      .rotationInterpolationAmount = records.rotationInterpolationAmount,
      .xMin = lanes.X(0),
      .xMax = lanes.X(lanes.count - 1),
      .accelerationSpeed = records.accelerationSpeed,
      // A little way down the road: a radio line comes each time its z passes a multiple of 300, and from a
      // standing start on one it would come again and again.
      .resetTrans = {{{.pos = {lanes.X(lanes.count / 2), 0, kStartZ}}, {}, {}}},
      .cam = BuildCamera(root),
      .gameManager = level,
      .objectToDrag = carrier};
  settings.cars = BuildModels(body, settings, carrier);

  Node& hull = carrier.AddChild("Hull");
  AddHull(hull, {{-0.95f, 0, -2.2f}, {0.95f, 1.5f, 2.2f}}, 0, "Player");
  auto& crash = car.Add<Crash>(Crash::Settings{
      .manager = level,
      .colliders = {hull.Require<BoxCollider>()},
      .hitAnim =
          AddHiddenEffect(carrier, Effect::HitStars, {.position = {0, 1.2f, 2.4f}, .scale = Vec3(1.6f)}),
      .hitGoldAnim = AddLostGold(carrier, {.position = {0, 1.6f, 0.5f}})});
  auto& controller = car.Add<PlayerCarController>(std::move(settings));
  crash.hit.Add(controller, [&controller](TrafficDriver&) {
    if (auto* vehicle = controller.SelectedCar().Find<Vehicle>()) vehicle->Jolt(-kForward);
    ShakeCamera(*Camera::Main(), 1.5f);
  });

  Chaser::Settings chasing{.controller = controller, .manager = level};
  Chaser& chaser = BuildChaseZone(carrier, records, chasing);
  BuildRopes(root, chasing);
  chase_layers::KeepTheZoneForTheChased();
  return {controller, crash, chaser, std::move(chasing)};
}

AiCar& BuildFleeingCar(RushGameManager& level, const RushRecords& records, const RoadLanes& lanes) {
  Node& node = level.GetNode().AddChild("FleeingCar",
                                        {.position = {lanes.X(records.suspectLane), 0, records.suspectZ}});
  node.Add<RigidBody>().isKinematic = true;  // So that the finish hears of its hull.
  auto& car = node.Add<AiCar>();
  AiCar::Settings fleeing{.deaccelerationSpeed = records.deaccelerationSpeed, .gameManager = level};
  node.Add<FinishTrigger>().gameManager = level;

  const std::vector<CarOptions> models = LoadRoadCars();
  MakeCarsAtOnce(models);
  Bounds largest;
  for (const CarOptions& options : models) {
    Vehicle& vehicle = AddCar(node, options);
    const Bounds bounds = vehicle.LocalBounds();
    largest.Add(bounds);
    Node& rear = vehicle.Body();
    const float back = bounds.min.z + 0.05f, height = bounds.min.y + 0.55f * bounds.Size().y;
    fleeing.carDatas.push_back(
        {.smokeParticles = {AddHiddenEffect(rear, Effect::Smoke,
                                            {.position = {0, bounds.max.y - 0.3f, bounds.max.z - 0.8f}}),
                            AddHiddenEffect(rear, Effect::Smoke,
                                            {.position = {-0.4f, 0.4f, back}, .scale = Vec3(0.6f)})},
         .ropePos = {rear.AddChild("RopeL", {.position = {-0.5f, height, back}}),
                     rear.AddChild("RopeR", {.position = {0.5f, height, back}})},
         .carModel = vehicle.GetNode()});
  }
  AddHull(node.AddChild("Hull"), largest, kFleeingCarLayer);

  Node& tag = AddWorldCanvas(node, "Tag", {360, 150},
                             {.position = {0, largest.max.y + 1.1f, 0}, .scale = Vec3(kTagScale)});
  tag.Add<DistantTag>();
  kit::AddText(tag, "Suspect", {anchor::kTop, {0, 0}, {360, 70}}, kTextSuspect, kit::Outlined(58));
  AddDownArrow(tag, {anchor::kBottom, {0, 0}, {80, 70}});
  fleeing.chaseUI = tag;
  car.Configure(std::move(fleeing));
  return car;
}

bool LookAlike(Color a, Color b) {
  constexpr float kNear = 0.25f;
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < kNear;
}

/// The traffic in turn, but none in the fleeing car's paint, so that no car ahead is taken for him: one that
/// would be takes the next car's paint.
std::vector<CarOptions> TrafficKinds(int count) {
  const std::vector<CarOptions> fleeing = LoadRoadCars();
  const int chosen = DataModel::ChaseCarIndex;
  const Color his = fleeing[chosen >= 0 && chosen < std::ssize(fleeing) ? chosen : 0].color;
  std::vector<CarOptions> kinds;
  for (int i = 0; i < count; ++i) {
    CarOptions car = TrafficCar(i);
    for (int next = i + 1; LookAlike(car.color, his); ++next) car.color = TrafficCar(next).color;
    kinds.push_back(car);
  }
  return kinds;
}

void BuildTraffic(RushGameManager& level, const RushRecords& records, const RoadLanes& lanes) {
  const std::vector<CarOptions> kinds = TrafficKinds(std::ssize(records.traffic));
  MakeCarsAtOnce(kinds);
  const AnimationGraph graph =
      WreckGraph({{.name = kSpinLeft, .clip = WreckSpin(-1)}, {.name = kSpinRight, .clip = WreckSpin(1)}});
  const auto mayDrive = [level = Handle(level)] {
    return !level->IsThatState(RushLevelEnum::Finished) && !level->IsThatState(RushLevelEnum::Wait) &&
           !level->HasWon();
  };
  for (int i = 0; i < std::ssize(records.traffic); ++i) {
    const TrafficSpot& spot = records.traffic[i];
    Node& node = level.GetNode().AddChild("TrafficCar", {.position = {lanes.X(spot.lane), 0, spot.z}});
    node.Add<RigidBody>().isKinematic = true;
    Node& wheels = AddWreck(node);
    const Bounds bounds = AddCar(wheels, kinds[i]).LocalBounds();
    AddHull(wheels, bounds, 0, tags::kCar);
    auto& driver = node.Add<TrafficDriver>(TrafficDriverSettings{.speed = records.aiSpeed,
                                                                 .perPhysicsStep = true,
                                                                 .mayDrive = mayDrive,
                                                                 .animator = node.Add<Animator>(graph)});
    driver.settings.animator->On("Smash", [&node] {
      SoundManager::Play(WhichSound::CarCrash);
      PlayEffect(node, Effect::HitStars, node.Position() + kUp * 1.5f, 2.5f);
    });
  }
}

}  // namespace kestrow::RushLevel2
