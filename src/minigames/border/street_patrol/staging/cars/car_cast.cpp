#include "minigames/border/street_patrol/staging/cars/car_cast.h"

#include "art/clips/clip_book.h"
#include "art/items/items.h"
#include "art/people/cast.h"
#include "art/vehicles/number_plates.h"
#include "art/vehicles/tow_truck.h"
#include "art/vehicles/vehicles.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/border/street_patrol/cars/car_definition.h"
#include "minigames/border/street_patrol/cars/car_ui_id_card.h"
#include "minigames/border/street_patrol/cars/tow_truck_controller.h"
#include "minigames/border/street_patrol/staging/cars/car_measures.h"
#include "minigames/border/street_patrol/staging/patrol_parts.h"
#include "minigames/border/street_patrol/street_cop_game_manager.h"
#include "minigames/common/road_cars.h"

namespace kestrow::CopPatrol {
namespace {

using CarTicket::CarDefinition;
using CarTicket::ParkedCarRecord;

constexpr float kBadgeAbove = 2.6f;
/// Behind the car, over the pavement, looking along it to its plate, its offence and the spot ahead where the
/// tow truck stops; a portrait screen shows the car and the truck best one behind the other.
const Vec3 kFrontView{-1.8f, 4.4f, -5.5f};
const Vec3 kFrontViewAt{0.4f, 0.8f, 3.5f};

AnimationGraph DriverGraph() {
  return Clips("car_ticket")
      .Graph({{"Sitting", "SitDrive"},
              {"A_L_Silent", "CarWait"},
              {"A_Suprised", "CarStartle"},
              {"CarFacing", "CarFacing"},
              {.name = "Turn", .clip = "CarTurn", .trigger = "Turn"},
              {.name = "Talk_Suprised", .clip = "CarTalk", .trigger = "Talk_Suprised"},
              {.name = "Talk_Laugh", .clip = "CarLaugh", .trigger = "Talk_Laugh"},
              {.name = "Money_given", .clip = "CarPay", .trigger = "Money_given"}});
}

/// A driver at the wheel, who waits with the engine running, so that the car shakes a little.
Animator& SeatDriver(const Vehicle& vehicle, const std::string& person, CarCast& cast) {
  Figure& driver = AddPerson(vehicle.DriverSeat(), person);
  driver.BodyAnimator().SetGraph(DriverGraph());
  Node& notes = items::AddItem(driver.Point(Attachment::LeftHand), items::ItemNamed("cash"), 0.3f);
  notes.SetActive(false);
  cast.banknotes.emplace_back(notes);
  return driver.BodyAnimator();
}

Animator& AddEngineShake(Node& car) {
  const Clip shake{
      .length = 0.24f,
      .loop = true,
      .tracks = {Track::Turn("Car", {{0, {}}, {0.06f, {0, 0, 0.6f}}, {0.18f, {0, 0, -0.6f}}, {0.24f, {}}})}};
  auto& animator = car.Add<Animator>();
  animator.SetGraph(AnimationGraph({{.name = "Shake", .clip = shake}, {.name = "Idle"}}));
  return animator;
}

/// Two wheels up on the kerb, leaning away from it.
Pose PoseOnTheCar(const ParkedCarRecord& record) {
  if (record.offence != CarTicket::Offence::Kerb) return {};
  return {.position = {-0.55f, 0.14f, 0}, .euler = {0, 0, -5}};
}

/// The card's photo, plate and red lines; its lines' words come as each play starts.
CarTicket::CarIDCardData CardOf(const ParkedCarRecord& record, const CarOptions& options) {
  CarTicket::CarIDCardData card{
      .carPhoto = CarPicture(options), .licencePlateNumber = record.plate, .carInfo = {}};
  for (int line = 0; line < 3; ++line) card.carInfo[line].isItemRED = record.lines[line].red;
  return card;
}

/// `lastShare` is the share of the road past which walking on ends the level, for the last car.
CarDefinition& AddParkedCar(Node& patrol, StreetCop_GameManager& game, CarUIIDCard& card,
                            const ParkedCarRecord& record, CarCast& cast, Node& exit, float lastShare) {
  const CarOptions options = LoadRoadCars().at(record.car);
  Node& node = patrol.AddChild("ParkedCar", TownPose({kParkingLane, 0, record.z}));
  Vehicle& vehicle = AddCar(node, {.kind = options.kind, .color = options.color, .glazing = Glazing::Clear},
                            PoseOnTheCar(record));
  if (vehicle.HasSpot(vehicle_spot::kRearPlate)) AddNumberPlates(vehicle, record.plate);
  const Bounds bounds = vehicle.LocalBounds();
  auto& collider = node.Add<BoxCollider>(bounds.Size());
  collider.center = bounds.Center();
  const float half = bounds.Size().z / 2;
  Animator* driver = record.driver.empty() ? nullptr : &SeatDriver(vehicle, record.driver, cast);
  if (!driver) cast.banknotes.emplace_back();
  cast.bribeLines.push_back(record.bribe);

  auto& car = node.Add<CarDefinition>(CarDefinition::Settings{
      .check = {.isVIDEO = record.isVIDEO, .myLastPosition = lastShare},
      .card = card,
      .vehicle = vehicle,
      .mCollider = collider,
      .carShakeAnimator = driver ? &AddEngineShake(node) : nullptr,
      .carCharAnimator = driver,
      .carExitPoint = exit,
      .videoBadge = game.CurrentVariant().vidIcon->GetNode(),
      .camTransformCarTicket = game.CurrentVariant().camController->GetNode(),
      .videoIconUpAmount = (bounds.max.y + kBadgeAbove) * kTownScale,
      .camMovementTime = 1,
      .camFrontPoint = node.ToWorld(kFrontView),
      .camFrontRot = ToEuler(LookRotation(node.ToWorld(kFrontViewAt) - node.ToWorld(kFrontView))),
      .towTruckPosRot = {node.ToWorld({0, 0, kTruckAhead + half - 2.1f}), {}},
      .isCarTow = record.tow,
      .carCardData = CardOf(record, options),
  });
  return car;
}

/// Called from beyond the cars, where it waits out of sight; it leaves the same way.
TowTruckController& BuildTowTruck(Node& patrol, StreetCop_GameManager& game, float farthest) {
  Vehicle& truck = AddTowTruck(patrol, TownPose({kFreeLane, 0, -30}));
  Node& node = truck.GetNode();
  Node& hook = truck.Body().Named("Hook");
  const Vec3 atTheCar = Vec3(0, 0, -kTruckAhead) - kTowHookRest;
  // The bed tips back, the car is drawn up onto it, and the bed comes level again.
  const Clip tow{
      .length = 3.4f,
      .tracks = {Track::Turn("Bed", {{0, {}}, {0.6f, {-7, 0, 0}}, {2.4f, {-7, 0, 0}}, {3.0f, {}}}),
                 Track::Move("Hook", {{0, atTheCar}, {0.8f, atTheCar}, {2.4f, {}, Ease::InOutSine}})},
      .events = {{0.8f, "AnimEvent_OnStickToCar"}}};
  auto& animator = node.Add<Animator>();
  animator.SetGraph(AnimationGraph({{.name = "Idle"}, {.name = "A_TowCar", .clip = tow}}));
  return node.Add<TowTruckController>(TowTruckController::Settings{
      .rules = game.settings.rules,
      .camera = game.CurrentVariant().camController->GetNode(),
      .myAnimator = animator,
      .sphereHolder = hook,
      .enterPoint = {{kFreeLane, 0, -30}, {}},
      .exitPoint = {{kFreeLane, 0, farthest + 80}, {}},
      .enterSpeed = 3.2f,
      .animationWaitTime = 3.6f,
      .exitSpeed = 3,
  });
}

}  // namespace

CarCast BuildCarCast(Node& patrol, StreetCop_GameManager& game, CarUIIDCard& card,
                     const std::vector<ParkedCarRecord>& cars) {
  CarCast cast;
  // In the free lane towards the street's end, which lies 50 beyond the last car.
  Node& exit = patrol.AddChild("CarExitPoint", {.position = {kFreeLane, 0, cars.back().z + 40}});
  const float last = cars.back().z;
  for (const ParkedCarRecord& record : cars) {
    const float lastShare = &record == &cars.back() ? LastShare(last) : 1;
    cast.cars.emplace_back(AddParkedCar(patrol, game, card, record, cast, exit, lastShare));
  }
  cast.truck = BuildTowTruck(patrol, game, cars.back().z);
  return cast;
}

}  // namespace kestrow::CopPatrol
