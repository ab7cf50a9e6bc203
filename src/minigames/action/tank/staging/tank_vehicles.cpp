/*
 * Builds the getaway car, the tank with its gun and camera, and the traffic, all under the level's
 * node. The two chasing vehicles follow splines, while traffic cars wait until the getaway car
 * crosses their group's trigger line. The tank's gun is returned unfinished: its settings travel
 * in a TankGun to the HUD, which adds the sight marks and reload ring and configures both
 * components. Effects that must keep up with the chase are built hidden and start when their node
 * is activated.
 */
#include "minigames/action/tank/staging/tank_vehicles.h"

#include "art/clips/acting.h"
#include "art/effects/camera_shake.h"
#include "art/effects/effects.h"
#include "art/model/model_cache.h"
#include "art/people/cast.h"
#include "art/ui/kit.h"
#include "art/vehicles/vehicles.h"
#include "core/util/sound/sound_manager.h"
#include "engine/frame/time.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/tweens.h"
#include "minigames/action/tank/staging/tank_props.h"
#include "minigames/action/tank/tank_traffic.h"
#include "minigames/common/level_stage.h"
#include "minigames/common/road/traffic_wrecks.h"

namespace kestrow::TankLevel {
namespace {

constexpr int kTextSuspect = 5;

void AddHull(Node& node, const char* tag, int layer, Vec3 size) {
  node.tag = tag;
  node.layer = layer;
  // Raises the box by half its height so that it stands on the node's origin: a hull 3 tall is
  // centred at 1.5.
  node.Add<BoxCollider>(size).center = kUp * size.y / 2.0f;
}

/// The getaway car, or with `quarry` a pursuer who waits for its head start.
TankCarPathFollower& AddFollower(TankGameManager& level, std::string name, const Route& route,
                                 TankCarPathFollower* quarry = nullptr) {
  Node& node = level.GetNode().AddChild(name);
  // The path is a sibling of the car and not its child, or it would move along with the car that
  // follows it.
  SplinePath& path = level.GetNode().AddChild(name + "Path").Add<SplinePath>(route.path);
  return node.Add<TankCarPathFollower>(TankCarPathFollower::Settings{.gameManager = level,
                                                                     .path = path,
                                                                     .speed = route.speed,
                                                                     .isCop = quarry != nullptr,
                                                                     .enemyCar = quarry});
}

// Activating the returned node is what starts the effect, so whoever shows it needs no separate
// call to play it.
Node& AddHiddenEffect(Node& parent, Effect effect, const Pose& pose) {
  return AddEffect(parent, effect, pose, EffectStart::OnEnable).GetNode().SetActive(false);
}

/// Makes every layer move with the effect's node.
Node& Carried(Node& effect) {
  for (ParticleEffect* layer : effect.FindAll<ParticleEffect>(Among::All)) layer->Options().local = true;
  return effect;
}

/// Sweeps a blast along with the chase. Left where it burst, it would be in the camera's face at once.
class Slipstream final : public Component {
 public:
  Slipstream(TankGameManager& level, float speed) : level_(level), speed_(speed) {}

 private:
  // The last burst left the node somewhere down the road. Clearing the local position brings it
  // back to its parent, the rocket, before it drifts again.
  void OnEnable() override { GetNode().SetLocalPosition({}); }
  void OnUpdate() override {
    // The state is None while the chase runs. In other states the blast stays where it is.
    if (!level_->IsThatState(TankState::None)) return;
    GetNode().SetPosition(GetNode().Position() + kForward * speed_ * Time::Delta());
  }

  Handle<TankGameManager> level_;
  float speed_;
};

Node& BuildBlast(TankGameManager& level, const TankCarPathFollower& enemy, Node& rocket) {
  Node& blast = Carried(AddHiddenEffect(rocket, Effect::Explosion, {}));
  blast.Require<ParticleEffect>().Options().lifetime = {0.4f, 0.6f};  // The smoke clears for the next shot.
  // A little slower than the getaway car, so the blast drops back from it: at a speed of 20 it
  // drifts at 17 and falls 3 m behind each second.
  blast.Add<Slipstream>(level, 0.85f * enemy.settings.speed);
  return blast;
}

Slider& BuildSuspectTag(Node& car) {
  // The scale turns the canvas's 300 by 120 units into 3.6 by 1.44 m in the world.
  Node& tag = AddWorldCanvas(car, "Tag", {300, 120}, {.position = {0, 4.3f, 0}, .scale = Vec3(0.012f)});
  kit::AddText(tag, "Suspect", {anchor::kTop, {0, -24}, {360, 64}}, kTextSuspect, kit::Outlined(56));
  return *kit::AddBar(tag, "Health", {anchor::kBottom, {0, 28}, {280, 52}}, {.tone = kit::kRed, .value = 1})
              .slider;
}

void BuildThief(Vehicle& pickup, TankDamageGetter& damage) {
  Node& bed = pickup.Body().AddChild("Bed", {.position = {0, 0.8f, -1.15f}});
  AddModel(bed, "TankLoot", Loot);
  bed.AddChild("Banknotes", {.position = kUp}).Add<ParticleEmitter>(FlyingBanknotes());
  // Turned round to face the tank that chases him.
  Figure& thief = AddPerson(bed, "burglar", {.euler = {0, 180, 0}});
  SetDefaultClip(thief, "Wave");
  // Each hit frightens the thief and jolts the pickup forward. The handler keeps references to
  // both, so they must live as long as hits can be reported.
  damage.hit.Add(thief, [&thief, &pickup] {
    Perform(thief, "Scared");
    pickup.Jolt(kForward * 1.5f);
  });
}

/// The crosshair slides across a pane that hangs in front of the camera; the HUD draws it.
void BuildCrosshair(Camera& camera, TankAttackSettings& aim) {
  // The half turn makes the pane's -z point the way the camera looks, which is why the crosshair's
  // depth is negative. It also mirrors x, and TankAttack makes up for that with isNegatedX.
  Node& pane = camera.GetNode().AddChild("Aim", {.euler = {0, 180, 0}});
  Node& crosshair = pane.AddChild("Crosshair", {.position = {0, 0.4f, -kAimDepth}});
  aim.crosshair = crosshair;
  // One unit beyond the crosshair along its own facing. TankAttack takes the line between the two
  // as the shot's direction, so the crosshair's rotation decides it and sliding alone does not.
  aim.rocketTarget = crosshair.AddChild("RocketTarget", {.position = -kForward});
  aim.least = {-2, -0.9f};
  aim.most = {2, 1.9f};
  aim.interpolationDivider = 220;
  aim.interpolationSpeed = 18;
}

// The level has this one rocket, kept inactive between shots and used again for each.
TankRocket& BuildRocket(TankGameManager& level, const TankCarPathFollower& enemy) {
  Node& node = level.GetNode().AddChild("Rocket").SetActive(false);
  node.tag = tags::kMissile;
  node.layer = kRocketLayer;
  node.Add<SphereCollider>(0.3f).isFast = true;
  // The rocket starts at the muzzle, beside the tank's own hull, and must not collide with it.
  Physics::SetLayersCollide(kRocketLayer, kTankLayer, false);

  auto& rocket = node.Add<TankRocket>();
  rocket.Configure({.gameManager = level,
                    .model = AddModel(node, "TankRocket", Rocket),
                    .explosion = BuildBlast(level, enemy, node)});
  return rocket;
}

// Leaves both the attack and the sight without their settings, because the ring and the marks do
// not exist yet. BuildSight in the HUD adds them and configures the two.
TankGun BuildGun(TankGameManager& level, const TankCarPathFollower& enemy, Tank& tank, Camera& camera) {
  auto& attack = tank.GetNode().Add<TankAttack>();
  TankAttackSettings aim{.muzzle = tank.Muzzle(), .rocket = BuildRocket(level, enemy)};
  attack.fired.Add(tank, &Tank::Recoil);
  ParticleEmitter& flash = AddEffect(tank.Muzzle(), Effect::Poof, {.scale = Vec3(0.7f)});
  // Lets the puff move with the muzzle instead of hanging in the road behind the tank.
  Carried(flash.GetNode());
  attack.fired.Add(flash, [&flash] { flash.Play(); });

  auto& sight = tank.GetNode().Add<TankSight>();
  BuildCrosshair(camera, aim);
  return {attack, std::move(aim), sight, {.camera = camera, .tank = tank, .attack = attack}};
}

TrafficDriver& BuildTrafficCar(TankGameManager& level, Vec3 at, int number, float speed) {
  Node& node = level.GetNode().AddChild("TrafficCar", {.position = at});
  node.Add<RigidBody>().isKinematic = true;  // So that it hears of the collider that flies with the wreck.
  Node& wheels = AddWreck(node);
  AddCar(wheels, TrafficCar(number));
  // The hull is on the wreck node, so it tumbles with the car, while the outer node goes on as the
  // driver moves it.
  AddHull(wheels, tags::kCar, kTargetLayer, {2, 1.8f, 3.8f});

  auto& animator = node.Add<Animator>(TrafficGraph());
  auto& car = node.Add<TrafficDriver>(TrafficDriverSettings{
      .speed = speed,
      .startsMoving = false,
      .mayDrive = [level = Handle<TankGameManager>(level)] { return level->IsThatState(TankState::None); },
      .animator = animator});
  auto& knock = node.Add<ConstantMove>();
  knock.driver = car;
  // Decided once, from the lane the car starts in: x = -3 counts as left, and 0 or more as right.
  knock.isLeft = at.x < 0;
  animator.On("Smash", [&node] {
    SoundManager::Play(WhichSound::CarCrash);
    PlayEffect(node, Effect::HitStars, node.Position() + kUp * 1.5f, 2.5f);
    ShakeCamera(*Camera::Main(), 1.2f);
  });
  return car;
}

}  // namespace

TankCarPathFollower& BuildGetawayCar(TankGameManager& level, const TankRecords& records) {
  TankCarPathFollower& enemy = AddFollower(level, "GetawayCar", records.enemy);
  Node& node = enemy.GetNode();
  // Unlike a traffic car's, this hull is on the follower's node, outside the wreck node, so the
  // crash clip does not carry it away.
  AddHull(node, tags::kEnemyCar, kTargetLayer, {2.7f, 3, 4.8f});
  // The chase keeps it 20 to 30 m ahead, a quarter of the screen wide at most, where the close-up finish
  // cost twice the triangles for rounder edges that no one could see.
  Vehicle& pickup =
      AddCar(AddWreck(node), {.kind = CarKind::Pickup, .color = palette::kPurple}, {.scale = Vec3(1.3f)});

  auto& damage = node.Add<TankDamageGetter>();
  TankDamageGetter::Settings health{.gameManager = level, .carAnimator = node.Add<Animator>(GetawayGraph())};
  health.healthBar = BuildSuspectTag(node);
  // Smoke and fire are carried along with the car. The confetti is not, so its pieces stay behind
  // in the air as the car moves on.
  health.particles = {Carried(AddHiddenEffect(pickup.Body(), Effect::Smoke,
                                              {.position = {0.8f, 1, -1.8f}, .scale = Vec3(0.7f)})),
                      Carried(AddHiddenEffect(pickup.Body(), Effect::Fire, {.position = {-0.8f, 1, -1.8f}})),
                      AddHiddenEffect(pickup.Body(), Effect::Confetti, {.position = kUp, .scale = Vec3(2)})};
  health.maxHP = records.maxHP;
  damage.Configure(std::move(health));
  BuildThief(pickup, damage);
  return enemy;
}

TankGun BuildTank(TankGameManager& level, TankGameManager::Settings& settings, const Route& route) {
  // Passing the getaway car as quarry is what marks this follower as the pursuer, so the settings
  // must hold it by now.
  TankCarPathFollower& follower = AddFollower(level, "Pursuer", route, settings.enemy.Get());
  Node& node = follower.GetNode();
  AddHull(node, tags::kPlayer, kTankLayer, {2.9f, 2, 5});

  // Seen from behind at 13 m, some 400 pixels wide at the most: the fine finish's wheels run hidden in the
  // tracks and its lamps face the road ahead.
  Tank& tank = AddTank(node, {.scale = Vec3(0.9f)}, Finish::Plain);
  tank.GetVehicle().SetFlashing(true);
  tank.Barrel().SetLocalScale(1.35f);
  Figure& officer = AddPlayerOfficer(tank.Turret(), {.position = {0, 0.42f, -0.12f}, .scale = Vec3(0.75f)});
  officer.SitBehind(SeatBack::Hatch);  // Inside the turret from the hips down, for the whole chase.
  SetDefaultClip(officer, "ProudIdle");

  // Off to one side: from dead astern the officer hides the gun, and it could be any vehicle.
  settings.camFollow = node.AddChild("CamFollow", {.position = {1.5f, 8.2f, -12}});
  // The camera's mount has to be in the settings before this line reads it. It rides on the
  // pursuer, 12 m behind and 1.5 m to the right, and the yaw of -4.8 degrees brings the view back
  // across the tank's centre line about 6 m ahead of it.
  return BuildGun(
      level, *settings.enemy, tank,
      AddLevelCamera(*settings.camFollow,
                     {.pose = {.euler = {19, -4.8f, 0}}, .fieldOfView = 45, .shadowReach = 36, .haze = 80}));
}

void BuildTraffic(TankGameManager& level, const TankRecords& records) {
  // A first pass lists the cars of all groups so that they can be made in one go before any is
  // placed. Both passes number them from 0 straight through the groups: groups of 2 and 3 cars
  // give 0 to 4 each time.
  std::vector<CarOptions> cars;
  for (const TrafficGroup& group : records.traffic) {
    for (std::size_t i = 0; i < group.cars.size(); ++i)
      cars.push_back(TrafficCar(static_cast<int>(cars.size())));
  }
  MakeCarsAtOnce(cars);
  int number = 0;
  for (const TrafficGroup& group : records.traffic) {
    Node& line = level.GetNode().AddChild("TrafficTrigger", {.position = kForward * group.trigger});
    line.Add<BoxCollider>(Vec3(20, 4, 1)).isTrigger = true;
    auto& trigger = line.Add<TrafficStart>();
    // The line reacts to the getaway car and not to the tank, so the group is already moving when
    // the tank arrives.
    trigger.tag = tags::kEnemyCar;
    for (const Vec3 at : group.cars)
      trigger.group.emplace_back(BuildTrafficCar(level, at, number++, records.trafficSpeed));
  }
}

}  // namespace kestrow::TankLevel
