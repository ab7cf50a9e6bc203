#include "minigames/border/border_check/staging/border_scene.h"

#include "art/clips/acting.h"
#include "art/items/items.h"
#include "art/model/model_cache.h"
#include "art/people/cast.h"
#include "art/vehicles/vehicles.h"
#include "engine/frame/time.h"
#include "engine/scene/scene.h"
#include "minigames/border/border_check/border_car_manager.h"
#include "minigames/border/border_check/border_check_controller.h"
#include "minigames/border/border_check/border_ui.h"
#include "minigames/border/border_check/dog_rotater.h"
#include "minigames/border/border_check/mal_manager.h"
#include "minigames/border/border_check/staging/border_cast.h"
#include "minigames/border/border_check/staging/border_closeups.h"
#include "minigames/border/border_check/staging/border_hud.h"
#include "minigames/border/border_check/staging/border_place.h"
#include "minigames/border/border_check/staging/border_set.h"
#include "minigames/border/border_check/staging/border_stowaway.h"
#include "minigames/border/border_check/staging/border_verdict_flight.h"
#include "minigames/common/arrest/arrest_stage.h"
#include "minigames/common/level_stage.h"

namespace kestrow::BorderCheck {
namespace {

const std::vector<std::string> kDrivers{"punk", "chef", "builder", "surfer", "athlete"};

CarKind KindOf(AracTipi body) {
  switch (body) {
    case AracTipi::Crossover: return CarKind::Crossover;
    case AracTipi::Cargo: return CarKind::Van;
    case AracTipi::Hatchback: return CarKind::Hatchback;
    case AracTipi::LuxuryCar: return CarKind::Limousine;
    case AracTipi::Minivan: return CarKind::Minivan;
    case AracTipi::Sedan: return CarKind::Saloon;
    case AracTipi::Stationwagon: return CarKind::Estate;
  }
  return CarKind::Saloon;
}

void CarShadow(Model& m) {
  m.Cylinder(1, 0.004f, Rgb(0x1c2233).WithAlpha(0.35f)).Scale(1.05f, 1, 2.35f).Round(0).Sides(24);
}

struct Queue {
  std::vector<Handle<Vehicle>> vehicles;
  Handle<Node> suspectAtTheWheel;
};

/// Whoever drives a car of the queue sits at its wheel: the day's driver in the suspect's car, for he is the
/// one who steps out to be judged, and someone of the street in each of the others.
Node& SeatDriver(Vehicle& car, const Outfit& outfit) {
  Figure& driver = AddCrowdFigure(car.DriverSeat(), outfit);
  SetDefaultClip(driver, "SitDrive");
  return driver.GetNode();
}

/// On the hiding place's object, which the level hides as it starts and shows as its close-up starts: the
/// driver has got out for the search.
class DriverGetsOut final : public Component {
 public:
  Handle<Node> atTheWheel;

 private:
  void OnEnable() override {
    if (hidden_ && atTheWheel) atTheWheel->SetActive(false);
  }
  void OnDisable() override { hidden_ = true; }

  bool hidden_ = false;
};

/// A driver led away in cuffs walks past the verdict's camera towards the booth: the camera turns after him,
/// so that he is still in view as the success panel comes.
class CameraFollowsTheCuffed final : public Component {
 public:
  Handle<BorderUI> ui;
  Handle<Node> camera;

 private:
  static constexpr float kTurnRate = 2.5f;  ///< Of the way to him, a second.
  static constexpr float kChest = 1.1f;

  void OnStart() override {
    ui->verdictGiven.Add(*this, [this](bool taken) { led_ = taken ? Handle(ui->SelectedMan()) : nullptr; });
  }
  void OnLateUpdate() override {
    if (!led_ || !led_->GetNode().IsActive() || led_->CurrentState() != "sadwalk") return;
    const Vec3 toHim = led_->GetNode().Position() + kUp * kChest - camera->Position();
    if (Length(toHim) < 1e-3f) return;
    camera->SetRotation(Slerp(camera->Rotation(), LookRotation(toHim), Clamp01(kTurnRate * Time::Delta())));
  }

  Handle<Animator> led_;
};

/// One car of each body, waiting out of sight at the start of the lane.
/// The card's picture of what the day's car hides.
Sprite GoodsPicture(const CheckStageRecord& day) {
  if (day.goods == kStowaway) return StowawayPicture();
  return items::ItemPicture(items::ItemNamed(day.goods));
}

Queue BuildCars(Node& lane, const BorderRecords& records, BorderCheckSettings& level, AracTipi suspect,
                const std::string& driverToday) {
  Queue queue;
  int passerBy = 0;
  for (const BorderCarRecord& record : records.borderCars) {
    Vehicle& car = AddCar(
        lane,
        {.kind = KindOf(record.aracTipi), .color = record.color, .glazing = Glazing::Clear, .closeUp = true},
        {.position = {0, 0, record.stopPosZ}});
    car.GetNode().name = record.name;
    // The close-ups look inside: the roof's shadow would leave the seats and the console in the dark, so a
    // soft patch on the road stands in for the car's shadow.
    car.Renderer().castsShadow = false;
    AddModel(car.GetNode(), "Shadow", CarShadow, {.position = {0, 0.02f, 0}});
    level.borderCars.push_back({record.name, record.aracTipi, record.stopPosZ, car.GetNode()});
    queue.vehicles.push_back(car);
    if (record.aracTipi == suspect) {
      queue.suspectAtTheWheel = SeatDriver(car, OutfitNamed(driverToday));
    } else {
      SeatDriver(car, CivilianOutfit(3 * passerBy++ + 1));
    }
  }
  return queue;
}

Vehicle& CarOf(const Queue& queue, const std::vector<BorderCar>& cars, AracTipi body) {
  for (size_t i = 0; i < cars.size(); ++i) {
    if (cars[i].aracTipi == body) return *queue.vehicles[i];
  }
  throw std::out_of_range("no car of the queue has the day's body");
}

/// Each day's close-up on its car, and the glow of its hiding place in the walk's frame.
void BuildDays(const BorderRecords& records, int today, const Queue& queue, BorderCheckSettings& level,
               Node& lane, Node& hud, MalManager& collector, Node& crowbar) {
  for (int i = 0; i < std::ssize(records.checkStages); ++i) {
    const CheckStageRecord& day = records.checkStages[i];
    Vehicle& car = CarOf(queue, level.borderCars, day.aracTipi);
    CheckStage stage{.name = day.name,
                     .aracTipi = day.aracTipi,
                     .hidePoint = day.hidePoint,
                     .item = day.item,
                     .sprite = GoodsPicture(day),
                     .wheels = {car},
                     .searchTools = day.searchTools,
                     .gelenAraclar = day.gelenAraclar};
    stage.stage = BuildCloseUp({day, car, *level.camTra, hud, collector, lane}, stage.item);
    const Node& place = stage.stage->obj();
    stage.item.glowOrbPosition = lane.ToLocal(place.ToWorld(day.item.glowOrbPosition));
    if (i == today) stage.stage->obj().Add<DriverGetsOut>().atTheWheel = queue.suspectAtTheWheel;
    if (i == today && day.kind == StageKind::KanirtmaManager) {
      crowbar.SetParent(stage.stage->obj(), Keep::LocalPose);
      FitCrowbar(crowbar, day.hidePoint);
    }
    level.checkStages.push_back(stage);
  }
}

ArrestToolsSetup ToolsSetup(BorderUI& ui, Node& shaken, Node& hud) {
  const Vec3 driver{-0.52f, 0, -6.56f};
  return {.host = ui,
          .shaken = &shaken,
          .hud = &hud,
          .toolsAt = {{driver.x + 0.9f, 1.05f, driver.z - 0.2f}, {0, -75, 0}},
          .batonBox = {driver.z - 0.35f, 0.7f, driver.z + 0.35f, 1.3f},
          // Beside the driver's hip, from where the mist finds his face without the can hiding him.
          .sprayBox = {driver.z - 0.3f, 0.8f, driver.z + 0.1f, 1.2f},
          .hitCoordinate = HitCoordinate::ZY,
          .begsAfterBaton = true};
}

}  // namespace

void BuildBorderCheckScene(Scene& scene) { BuildBorderCheckSceneFrom(scene, LoadBorderRecords()); }

void BuildBorderCheckSceneFrom(Scene& scene, const BorderRecords& records) {
  Node& root = scene.AddRoot("BorderCheck");
  auto& level = root.Add<BorderCheckController>();
  BorderCheckSettings rules{._resisterPatterns = records.resisterPatterns};
  Camera& camera =
      AddLevelCamera(root, {.pose = kBarrierView, .fieldOfView = kFieldOfView, .shadowReach = 18});
  rules.cam = rules.levelCamera = camera;
  rules.camTra = camera.GetNode();
  rules.camStartPoint = kBarrierView.position;
  rules.camStartRotation = kBarrierView.euler;

  const BorderSet set = BuildBorderSet(root);
  // The day and its driver, picked once by the counter that the rules will pick by as they begin.
  const int today = VariantIndexOf(kBorderCheckTable, std::ssize(records.checkStages));
  const int driverToday = VariantIndexOf(kBorderCheckTable, std::ssize(kDrivers));
  const CheckStageRecord& day = records.checkStages[today];
  const BorderHud hud = BuildBorderHud(root, records, GoodsPicture(day));
  BorderCarManager& cars = hud.cars;
  BorderUI& ui = hud.ui;
  MalManager& collector = hud.collector;

  const OpeningTools tools = BuildOpeningTools(root, set.lane, camera.GetNode(), collector);
  rules.checkTools = {{"Blade", ToolType::Falcata, tools.blade},
                      {"Grinder", ToolType::Canavar, tools.grinder},
                      {"Crowbar", ToolType::Kanirtma, tools.crowbar}};
  const Queue queue = BuildCars(set.lane, records, rules, day.aracTipi, kDrivers[driverToday]);
  BuildDays(records, today, queue, rules, set.lane, hud.hud, collector, tools.crowbar);

  DogRotater& walk = BuildSearchWalk(root, set.lane, camera.GetNode(), hud.hud,
                                     {.checkController = level, .carManager = cars, .borderUI = ui});
  rules.dogParent = walk.GetNode();
  rules.carManager = cars;
  level.Configure(std::move(rules));

  BorderHudParts parts = hud.parts;
  BorderCarManagerSettings& queueParts = parts.cars;
  queueParts.cam = camera.GetNode();
  queueParts.dogRotater = walk;
  queueParts.camCheckPos = kBarrierView.position;
  queueParts.camCheckRot = kBarrierView.euler;
  queueParts.bariyerAnimator = set.barrier;
  queueParts.borderUI = ui;
  queueParts.positiveLocalID = records.positiveLocalID;
  queueParts.negativeLocalID = records.negativeLocalID;
  queueParts.carStartPosZ = kCarStart;
  queueParts.carGoPosZ = kCarGone;
  queueParts.carQuota = records.carQuota;
  cars.Configure(std::move(queueParts));

  MalManagerSettings& collecting = parts.collector;
  collecting.cam = camera;
  collecting.borderUI = ui;
  collecting.wayToKarar = [queue, day = Handle(level)](Vec3 from, Vec3 to) {
    VerdictFlight flight =
        VerdictRoute(CarOf(queue, day->settings.borderCars, day->checkStage().aracTipi), from, to);
    return KararWay{std::move(flight.way), flight.lookAt};
  };
  collector.Configure(std::move(collecting));

  const ArrestTools arrest = AddArrestTools(root, ToolsSetup(ui, camera.GetNode(), hud.hud));
  const std::vector<Driver> drivers = BuildDrivers(root, kDrivers, arrest.resister);
  BorderUISettings& verdict = parts.ui;
  for (const Driver& driver : drivers) {
    verdict.mans.push_back(driver.figure.BodyAnimator());
    verdict.knifes.push_back(driver.knife);
    verdict.rigs.push_back(driver.cuffs);
  }
  verdict.kelepce = drivers[driverToday].handcuffs;
  verdict.cam = camera.GetNode();
  verdict.carManager = cars;
  verdict.checkController = level;
  verdict.malManager = collector;
  verdict.batonManager = arrest.baton;
  verdict.tazerManager = arrest.tazer;
  verdict.pepperGasManager = arrest.pepper;
  verdict.AllArrestStuffs = {arrest.baton.GetNode(), arrest.tazer.GetNode(), arrest.pepper.GetNode(),
                             arrest.baton.settings.batonAnimator->GetNode(),
                             *arrest.pepper.settings.sprayTra};
  auto& follower = root.Add<CameraFollowsTheCuffed>();
  follower.ui = ui;
  follower.camera = camera.GetNode();
  verdict.resistCamPos = kFightView.position;
  verdict.resistCamRot = kFightView.euler;
  ui.Configure(std::move(verdict));
}

}  // namespace kestrow::BorderCheck
