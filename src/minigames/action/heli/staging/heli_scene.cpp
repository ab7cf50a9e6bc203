#include "minigames/action/heli/staging/heli_scene.h"

#include "art/effects/effects.h"
#include "art/model/model.h"
#include "art/model/model_cache.h"
#include "art/sets/sets.h"
#include "art/ui/kit.h"
#include "art/vehicles/beacons.h"
#include "art/vehicles/helicopter.h"
#include "art/vehicles/vehicles.h"
#include "engine/frame/time.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/static_merge.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "minigames/action/heli/heli_records.h"
#include "minigames/action/heli/staging/heli_hud.h"
#include "minigames/action/heli/staging/heli_sight.h"
#include "minigames/action/heli/staging/heli_stagecraft.h"
#include "minigames/common/chosen.h"
#include "minigames/common/level_stage.h"
#include "minigames/common/road/chase_road.h"
#include "minigames/common/road/road_set.h"
#include "minigames/common/traffic_vehicles.h"

namespace kestrow::HelicopterLevel {
namespace {

using namespace palette;

constexpr int kLanes = 4;
constexpr float kRoadWidth = kLanes * sets::kLaneWidth;
constexpr float kRunOut = 120;
const float kCarHalfLength = kCarHull.z / 2;
/// The sight reaches the middles of the outer lanes and no further: on the pavement beyond, its ring was half
/// out of the picture.
constexpr float kOuterLane = 1.5f * sets::kLaneWidth;
constexpr float kCloudsRaised = 20;
constexpr float kFlyingLens = 24;  ///< Degrees: long, down the gun's line to the car.
/// Seconds a turn of the rotor whose shadow the player sees: the real one's tenth of a second strobes there.
constexpr float kTwinRotorTurn = 0.45f;

struct Built {
  HelicopterSettings root;
  HelicopterCatcher::Settings catcher;
  HelicopterCarDamage::Settings damage;
  CarPathFollower* suspect = nullptr;
  Node* suspectTag = nullptr;
  HelicopterCatcher* cone = nullptr;
};

/// A car on its route; a police car, given the car that it chases, waits for it.
CarPathFollower& AddFollower(HelicopterGameManager& level, const std::string& name, const Route& route,
                             CarPathFollower* chased = nullptr) {
  Node& node = level.GetNode().AddChild(name);
  auto& follower = node.Add<CarPathFollower>();
  CarPathFollower::Settings settings{
      .manager = level,
      .path = level.GetNode().AddChild(name + "Route").Add<SplinePath>(route.path),
      .speed = route.speed,
      .startDist = route.startDist,
      .isCop = chased != nullptr};
  if (chased) settings.enemyCar = *chased;
  follower.Configure(std::move(settings));
  return follower;
}

/// Through town to `town`, and on out of it between fields: as much of it as the camera sees.
void BuildRoad(Node& root, Node& camera, float town, float length) {
  const ChaseRoad road = AddChaseRoad(
      root, "Avenue", camera,
      {.lanes = kLanes, .pavement = 4, .seed = 3, .from = -40, .town = town, .billboardGap = 150});
  // Over the helicopter rather than between it and the car below, whose tag they cut.
  Node& clouds = road.avenue.Named("Clouds");
  clouds.SetLocalPosition(clouds.LocalPosition() + kUp * kCloudsRaised);
  Node& ground = root.AddChild("Ground", {.position = {0, -0.5f, length / 2}});
  ground.layer = kGroundLayer;
  ground.Add<BoxCollider>(Vec3(kRoadWidth + 16, 1, length + 80));
}

Node& BuildSuspectTag(Node& car, Built& built) {
  // Well over the roof, so that from the helicopter's height the health bar does not lie across it.
  Node& tag = AddWorldCanvas(car, "CarUI", {420, 170}, {.position = {0, 4.4f, 0}, .scale = Vec3(0.014f)});
  built.root.suspect = kit::AddText(tag, "Suspect", {anchor::kTop, {0, 0}, {420, 76}}, "", kit::Outlined(64));
  built.damage.fillbar =
      kit::AddBar(tag, "Health", {anchor::kBottom, {0, 16}, {360, 56}}, {.tone = kit::kRed, .value = 1})
          .slider;
  built.damage.uis = {tag};
  return tag;
}

/// The black mist of a car worn down by the gun: the kit's smoke is a pale grey, which read as a cloud.
Node& BlackSmoke(Node& parent, const Pose& pose) {
  ParticleEmitter& smoke = AddEffect(parent, Effect::Smoke, pose, EffectStart::OnEnable);
  smoke.Options().colors = {kCharcoal, kInk, kDeepSlate};
  return smoke.GetNode();
}

void BuildSuspect(HelicopterGameManager& level, const HelicopterRecords& records, Built& built) {
  CarPathFollower& follower = AddFollower(level, "SuspectCar", records.suspect);
  Node& node = follower.GetNode();
  Vehicle& car = AddCar(node, {.kind = CarKind::Coupe, .color = kRed}, {.scale = Vec3(1.3f)});
  node.tag = tags::kEnemyCar;
  node.layer = kCarLayer;
  node.Add<BoxCollider>(kCarHull).center = kUp * (kCarHull.y / 2);
  built.root.catchCarRb = node.Add<RigidBody>();
  built.root.catchCarRb->mass = 1200;
  built.damage.gameManager = level;
  built.damage.maxHealth = records.maxHealth;
  // Sized for the car, from the helicopter's height: the person's size was a fleck on the bonnet.
  built.damage.blackMist = BlackSmoke(car.Body(), {.position = {0, 1.2f, 1.6f}, .scale = Vec3(1.7f)});
  built.damage.engineFire =
      AddEffect(car.Body(), Effect::Fire, {.position = {0, 1.1f, 1.7f}, .scale = Vec3(2.2f)},
                EffectStart::OnEnable)
          .GetNode();
  built.suspectTag = &BuildSuspectTag(node, built);

  Node& rocketTarget = node.AddChild("RocketTarget");
  rocketTarget.Add<KeepFacingTheRoad>();
  built.root.rocketTarget = rocketTarget;
  built.root.target = rocketTarget.AddChild("Target", {.position = {0, 1, 0}});
  built.root.camFollowTarget = rocketTarget.AddChild("CamFollowTarget", {.position = {0, 3, -11}});
  Node& blast =
      AddEffect(node, Effect::Explosion, {.position = kUp, .scale = Vec3(1.6f)}, EffectStart::OnEnable)
          .GetNode();
  // The wreck burns on its back: the engine's fire and smoke turn over with the car, and were under it then.
  Node& wreckFire = AddEffect(rocketTarget, Effect::Fire, {.position = kUp * 0.5f, .scale = Vec3(2.8f)},
                              EffectStart::OnEnable)
                        .GetNode();
  wreckFire.name = "WreckFire";
  Node& wreckSmoke = BlackSmoke(rocketTarget, {.position = kUp * 0.8f, .scale = Vec3(2.4f)});
  for (Node* flame : {&wreckFire, &wreckSmoke}) flame->SetActive(false);
  blast.Add<Overturn>(*built.root.catchCarRb, std::vector<Handle<Node>>{wreckFire, wreckSmoke});
  built.root.explosionParticle = blast;
  node.Add<DrivesOff>(level, records.suspect.speed);
  built.suspect = &follower;
}

void BuildPolice(HelicopterGameManager& level, const HelicopterRecords& records, Built& built) {
  CarPathFollower& follower = AddFollower(level, "PoliceCar", records.police, built.suspect);
  // One place for each of the player's cars, but only the chosen one's model: the choice cannot change while
  // the chase is loaded, and the other eleven would only lengthen its load.
  const int chosen = ChosenPoliceCar(kPoliceCarCount);
  for (int index = 0; index < kPoliceCarCount; ++index) {
    Node& model = follower.GetNode().AddChild("Model");
    if (index == chosen) AddPoliceCar(model, index, {.scale = Vec3(1.2f)}).SetFlashing(true);
    built.root.copCars.emplace_back(model);
  }
}

void BuildRoadblock(HelicopterGameManager& level, const HelicopterRecords& records, Built& built) {
  Node& block = level.GetNode().AddChild("Roadblock", {.position = kForward * records.finish});
  const auto loose = [&](Node& part, Vec3 size) {
    part.Add<BoxCollider>(size).center = kUp * (size.y / 2);
    RigidBody& body = part.Add<RigidBody>();
    body.mass = 300;
    built.root.bodies.emplace_back(body);
  };
  for (const float x : {-3.4f, 3.4f}) {
    Node& car = block.AddChild("Blocker", {.position = {x, 0, 3}, .euler = {0, x < 0 ? 70.0f : -70.0f, 0}});
    AddPoliceCar(car, x < 0 ? 2 : 5).SetFlashing(true);
    loose(car, {2, 1.6f, 4.4f});
  }
  for (const float x : {-4.5f, 0.0f, 4.5f}) {
    Node& barrier = sets::AddRoadBarrier(block, {.position = {x, 0, 0}}, {.length = 3});
    loose(barrier, {3, 1.1f, 0.4f});
  }
  Node& blast = AddEffect(block, Effect::Explosion, {.position = kUp * 1.5f, .scale = Vec3(3.2f)},
                          EffectStart::OnEnable)
                    .GetNode();
  blast.SetActive(false);
  blast.Add<Breakthrough>(built.suspect->GetNode(), built.root.bodies);
  built.root.explosion = blast;

  const auto finish = [&](float z, bool pointOfNoReturn) {
    Node& line = level.GetNode().AddChild("Finish", {.position = kForward * z});
    line.Add<BoxCollider>(Vec3(kRoadWidth, 4, 1)).isTrigger = true;
    auto& part = line.Add<HelicopterFinish>();
    part.manager = level;
    part.isPointOfNoReturn = pointOfNoReturn;
  };
  finish(records.pointOfNoReturn, true);
  finish(records.finish, false);  // At the barriers, which the car's nose then meets.
  Node& closer = block.AddChild("AutoCloser", {.position = {0, 0, -8}});
  closer.Add<BoxCollider>(Vec3(kRoadWidth, 3, 2)).isTrigger = true;
  closer.Add<AutoCloser>();
}

void BuildTraffic(HelicopterGameManager& level, const HelicopterRecords& records) {
  std::vector<CarOptions> kinds;
  for (const TrafficGroup& group : records.traffic) {
    for (const TrafficPlace& car : group.cars)
      kinds.push_back(TrafficVehicle(car.kind, static_cast<int>(kinds.size()) + 3));
  }
  MakeCarsAtOnce(kinds);
  std::size_t number = 0;
  for (const TrafficGroup& group : records.traffic) {
    Node& line = level.GetNode().AddChild("TrafficTrigger", {.position = kForward * group.trigger});
    line.Add<BoxCollider>(Vec3(kRoadWidth, 4, 1)).isTrigger = true;
    auto& trigger = line.Add<MovementTrigger>();
    for (const TrafficPlace& each : group.cars) {
      Node& node = level.GetNode().AddChild("TrafficCar", {.position = each.at});
      AddTrafficVehicle(node, kinds.at(number++), tags::kCar);
      trigger.group.emplace_back(
          node.Add<ConstantMove>(ConstantMove::Settings{.manager = level, .speed = records.trafficSpeed}));
    }
  }
}

void RocketModel(Model& m) {
  m.Capsule({0, 0, -0.5f}, {0, 0, 0.45f}, 0.12f, kSnow);
  m.Cone(0.12f, 0.22f, kRed).Aim(kForward).At(0, 0, 0.5f);
  m.Box({0.5f, 0.04f, 0.2f}, kRed).Round(0.02f).At(0, 0, -0.45f);
  m.Box({0.04f, 0.5f, 0.2f}, kRed).Round(0.02f).At(0, 0, -0.45f);
}

struct Flight {
  HelicopterPathFollower& path;
  HelicopterTakeOff& takeOff;
  DragMovement& drag;
};

Flight BuildHelicopter(HelicopterGameManager& level, const HelicopterRecords& records, Built& built) {
  Node& route = level.GetNode().AddChild("HelicopterRoute");
  auto& path = route.Add<HelicopterPathFollower>();
  path.Configure({.manager = level,
                  .path = level.GetNode().AddChild("HelicopterPath").Add<SplinePath>(records.helicopter.path),
                  .speed = records.helicopter.speed,
                  .enemyCar = built.suspect->GetNode()});

  Node& lift = route.AddChild("TakeOff", {.position = kFlying});
  Node& body = lift.AddChild("Body");
  const Helicopter copter = AddHelicopter(body);
  copter.beacons.SetEnabled(true);
  auto& rotor = body.Add<HelicopterAnimation>();
  rotor.motor = copter.rotor;
  built.root.heliAnim = rotor;
  built.root.rocketHelicopter = copter.rocketRack;
  // Twice a real one's size, with a trail of smoke, so that it reads from the chase camera in slow motion.
  Node& rocket = AddModel(copter.rocketRack, "HelicopterRocket", RocketModel, {.scale = Vec3(2.2f)});
  AddEffect(rocket, Effect::DustTrail, {.position = -kForward * 0.6f}, EffectStart::OnEnable);
  built.root.rocket = rocket;

  Node& catcher = lift.AddChild("Catcher", {.position = kSightAhead});
  Node& sight = BuildSight(catcher, built.catcher);
  built.root.catcherCone = {sight};
  built.cone = &sight.Add<HelicopterCatcher>();

  built.root.helicopterParent = lift;
  built.root.camFollow = lift.AddChild("CamFollow", {.position = {0, 1.8f, 3.55f}});
  built.root.camFollow->Add<SlidePan>(lift, body, built.suspect->GetNode());
  built.suspectTag->Add<TagLeansIn>(*built.root.camFollow);
  auto& drag = body.Add<DragMovement>();
  drag.Configure({.gameManager = level,
                  .objectToDrag = body,
                  .catcher = catcher,
                  .catcherFollowX = body,
                  .xMin = -kOuterLane - kFlying.x,
                  .xMax = kOuterLane - kFlying.x});
  auto& takeOff = lift.Add<HelicopterTakeOff>();

  Node& twin = level.GetNode().AddChild("ShadowTwin");
  const Helicopter twinCopter = AddHelicopter(twin, ShadowOnly{});
  tween::RotateLocal(twinCopter.rotor, {0, 360, 0}, kTwinRotorTurn)
      .SetRelative()
      .SetEase(Ease::Linear)
      .SetLoops(-1);
  lift.Add<ShadowTwin>(body, twin, takeOff, level);
  return {path, takeOff, drag};
}

}  // namespace

void BuildHelicopterScene(Scene& scene) { BuildHelicopterSceneFrom(scene, LoadHelicopterRecords()); }

void BuildHelicopterSceneFrom(Scene& scene, const HelicopterRecords& records) {
  Node& root = scene.AddRoot("HelicopterChase");
  auto& level = root.Add<HelicopterGameManager>();
  Built built;
  BuildSuspect(level, records, built);
  BuildPolice(level, records, built);
  BuildRoadblock(level, records, built);
  BuildTraffic(level, records);
  const Flight flight = BuildHelicopter(level, records, built);

  Camera& camera = AddLevelCamera(root, {.fieldOfView = kFlyingLens, .shadowReach = 65, .haze = 120});
  camera.GetNode().Add<CameraDirector>().blendTime = 0;
  auto& vcam = root.AddChild("HeliCam").Add<VirtualCamera>();
  // Low behind the helicopter as it lifts off, looking at it, from its follow point ahead of it.
  vcam.followOffset = {0, 5, -30};
  vcam.lookOffset = {0, -0.6f, -3};
  built.root.levelCam = camera;
  BuildRoad(root, camera.GetNode(), records.town, records.finish + kRunOut);

  auto& progress = root.Add<HelicopterUIManager>();
  built.catcher.manager = level;
  built.catcher.maxCounter = records.maxCounter;
  HelicopterUIManager::Settings bar;
  const HeliHud hud = BuildHud(root, built.catcher, bar);
  bar.pathEndValue =
      built.suspect->settings.path->ClosestDistance(kForward * (records.finish - kCarHalfLength));
  bar.enemy = *built.suspect;
  progress.Configure(std::move(bar));
  built.root.tutorial = *hud.tutorial;
  built.root.tutorialText = *hud.tutorialText;
  built.root.fillBar = *hud.catchBar;
  built.root.expForce = records.expForce;
  built.root.duration = records.rocketSeconds;

  flight.takeOff.Configure({.vcam = vcam,
                            .camFollowTarget = built.root.camFollow,
                            .manager = level,
                            .anim = built.root.heliAnim,
                            .path = flight.path,
                            .movement = flight.drag,
                            .carUI = *built.suspectTag,
                            .catcher = {built.root.catcherCone.front(), *hud.catchBar},
                            .flyingLens = kFlyingLens});
  built.cone->Configure(built.catcher);
  level.Configure(std::move(built.root));
  built.suspect->GetNode().Add<HelicopterCarDamage>().Configure(built.damage);
}

}  // namespace kestrow::HelicopterLevel
