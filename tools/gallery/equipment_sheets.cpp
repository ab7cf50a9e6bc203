/*
 * Draws vehicles, guns and insignia, alone and in use by figures. Park and ShowPolice keep the
 * police cars at one size and angle, SitDown fills seats for the driven cars and the airliners,
 * and RushHour builds a whole street scene. Stills and films hand the Studio a function that fills
 * a stage, while pictures that already exist go in through Add as pixels. Figures get their pose
 * from SetDefaultClip, named by the clip's string.
 */
#include <fmt/core.h>

#include "art/clips/acting.h"
#include "art/guns/guns.h"
#include "art/insignia/insignia.h"
#include "art/model/model_cache.h"
#include "art/people/cast.h"
#include "art/sets/sets.h"
#include "art/vehicles/airliner.h"
#include "art/vehicles/tank.h"
#include "art/vehicles/vehicles.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "gallery/sheet.h"

namespace kestrow::gallery {
namespace {

// One frame for all cars parked through Park, so their sizes can be compared from picture to
// picture.
const Bounds kWholeCar{{-1, 0, -1.9f}, {1, 2.1f, 1.9f}};

void Park(Studio& studio, const std::string& caption, const NodeTemplate& build, float yaw) {
  studio.Photo(caption, build, {.width = 416, .height = 320, .yaw = yaw, .pitch = 16, .frame = kWholeCar});
}

void ShowPolice(Studio& studio, float yaw) {
  for (int i = 0; i < kPoliceCarCount; ++i)
    Park(
        studio, fmt::format("{}", i), [=](Node& stage) { AddPoliceCar(stage, i); }, yaw);
}

const Sheet kPolice("cars-police", [](Studio& studio) { ShowPolice(studio, 42); });
const Sheet kPoliceTurned("cars-police-turned", [](Studio& studio) { ShowPolice(studio, 235); });

const Sheet kTraffic("cars-traffic", [](Studio& studio) {
  for (float yaw : {42, 215}) {
    for (int i = 0; i < kCarKindCount; ++i) {
      // Takes just the colour from TrafficCar(i) and sets the kind from the index, so each kind
      // appears once per angle whatever kind that traffic car has.
      const CarOptions car{.kind = static_cast<CarKind>(i), .color = TrafficCar(i).color};
      studio.Photo(fmt::format("{}", i), [=](Node& stage) { AddCar(stage, car); },
                   {.width = 332, .height = 280, .yaw = yaw, .pitch = 18});
    }
  }
});

const Sheet kCards("cars-cards", [](Studio& studio) {
  for (int i = 0; i < kPoliceCarCount; ++i)
    studio.Add(fmt::format("{}", i), PoliceCarPicture(i).texture->Pixels());
  studio.Add("taxi", CarPicture(TrafficCar(4)).texture->Pixels());
  studio.Add("tank", TankPicture().texture->Pixels());
  studio.Add("airliner", AirlinerPicture(palette::kRed).texture->Pixels());
});

// The civilian is added as a child of the seat, so it goes wherever the vehicle goes.
void SitDown(Node& seat, int civilian, const std::string& clip) {
  SetDefaultClip(AddCivilian(seat, civilian), clip);
}

const Sheet kDriven("cars-driven", [](Studio& studio) {
  const auto swerve = [](Node& stage) {
    // The pivot lies 5 to the side and the car is set back by -5, so the car starts near the
    // origin but turns about a distant point. Going from -12 to 12 degrees, it travels an arc of
    // about 2.1 units instead of spinning on the spot.
    Node& pivot = stage.AddChild("Pivot", {.position = {5, 0, 0}, .euler = {0, -12, 0}});
    AddPoliceCar(pivot, 0, {.position = {-5, 0, 0}}).SetFlashing(true);
    tween::RotateLocal(pivot, {0, 12, 0}, 0.7f).SetEase(Ease::InOutSine);
  };
  studio.Film("a bend", swerve, 1, 6, {.height = 240, .frame = Bounds{{-1, 0, -1}, {1, 2, 3}}});
  for (int i = 0; i < 8; ++i) {
    const auto build = [=](Node& stage) {
      CarOptions options = TrafficCar(i);
      options.glazing = Glazing::Clear;
      options.closeUp = true;
      // Cars 0 to 5 are traffic; 6 and 7 become police cars 0 and 11. The police car takes its
      // glazing as an argument, because options reach only AddCar.
      Vehicle& car = i < 6 ? AddCar(stage, options) : AddPoliceCar(stage, (i - 6) * 11, {}, Glazing::Clear);
      car.SetWindowOpen(i % 2);
      SitDown(car.DriverSeat(), i, "SitDrive");
    };
    // Parity sets both the caption and the window, so they must change together. The angle steps
    // through -30, -50, -70 and -90 and then repeats for the second four cars.
    Park(studio, i % 2 ? "window open" : "window shut", build, -30.0f - i % 4 * 20);
  }
});

const Sheet kTank("tank-and-airliner", [](Studio& studio) {
  for (float yaw : {42, 100, 180, 215}) {
    studio.Photo("tank",
                 [](Node& stage) {
                   AddTank(stage).AimAt({-4, 5, 20});
                 },
                 {.width = 416, .height = 360, .yaw = yaw, .pitch = 20});
  }
  const auto fire = [](Node& stage) {
    Tank& tank = AddTank(stage);
    tank.GetVehicle().cruise = 1;
    tank.GetVehicle().SetFlashing(true);
    tank.Recoil();
  };
  studio.Film("a shot", fire, 0.5f, 6, {.height = 200, .yaw = 90});
  // One colour for each plane of the loop below; a longer loop needs more entries here.
  const std::array colors{palette::kRed, palette::kGold, palette::kGreen, palette::kPurple};
  for (int i = 0; i < 4; ++i) {
    const auto build = [=](Node& stage) {
      // Plane 0 is closed and empty; plane i after it has an open top and i passengers, so plane 3
      // fills seats 0, 1 and 2.
      Airliner& plane = AddToyAirliner(stage, {.color = colors[i], .openTop = i > 0});
      for (int seat = 0; seat < i; ++seat) SitDown(plane.Seat(seat), seat, "Sit");
    };
    studio.Photo("airliner", build,
                 {.width = 416,
                  .height = 380,
                  .yaw = 40.0f + 35 * i,
                  .pitch = 20.0f + i % 2 * 25,
                  .frame = Bounds{{-1.7f, 0, -3.2f}, {1.7f, 2.6f, 2.8f}}});
  }
});

void RushHour(Scene& scene, const Pose& camera) {
  sets::SetHaze(scene.AddRoot("Camera", camera).Add<Camera>(), 100);
  Node& set = scene.AddRoot("Set");
  sets::AddStreet(set, {.position = {0, 0, -26}}, {.length = 200, .lanes = 3});
  AddUniqueModel(set, "Parked", [](Model& m) { m.Add(ParkedCar, TrafficCar(5)).At(3.2f, 0, 1); });
  // Merging comes after the street and the parked car are in the set. The tank, the patrol car and
  // the traffic live under another root, which keeps them out of the merge.
  MergeStatic(set);
  Node& road = scene.AddRoot("Traffic");
  AddTank(road).GetVehicle().SetFlashing(true);
  AddPoliceCar(road, 6, {.position = {-3, 0, 4}}).SetFlashing(true);
  // Fills three lanes at x -3, 0 and 3, with each car 3 further on than the last: car 4 stands at
  // x 0, z 23. Cars in the same lane are therefore 9 apart.
  for (int i = 0; i < 12; ++i) AddCar(road, TrafficCar(i), {.position = {(i % 3 - 1) * 3, 0, 11 + i * 3}});
}

const Sheet kRushHour("cars-street", [](Studio& studio) {
  for (const Pose& camera : {Pose{{0, 5, -10}, {14, 0, 0}}, Pose{{2, 4, 26}, {10, 188, 0}}}) {
    // The 13 others are the twelve cars of the loop in RushHour and the parked one; the caption
    // must follow if that count changes.
    studio.Screenshot("a tank, a patrol car and 13 others", [&](Scene& scene) { RushHour(scene, camera); },
                      {.width = 540, .height = 960, .afterSeconds = 0.1f});
  }
});

const Sheet kGuns("guns", [](Studio& studio) {
  for (int i = 0; i < kGunCount; ++i) studio.Add(fmt::format("{}", i), GunPicture(i).texture->Pixels());
  studio.NewRow();
  // Each index picks both the officer and the gun, so a new one must be valid for both.
  for (int i : {0, 2, 3, 5, 7, 10}) {
    const auto build = [=](Node& stage) {
      Figure& officer = AddOfficer(stage, i);
      SetDefaultClip(officer, "Aim");
      HoldGun(officer, i);
    };
    studio.Photo(fmt::format("{} held", i), build,
                 {.yaw = 60, .frame = Bounds{{-0.2f, 0.2f, -0.2f}, {0.2f, 1.8f, 1}}});
  }
});

const Sheet kInsignia("insignia", [](Studio& studio) {
  for (int rank = 0; rank < kInsigniaCount; ++rank)
    studio.Add(fmt::format("rank {}", rank), InsigniaPicture(rank).texture->Pixels());
  for (int rank : {0, 4, 6, 7, 9, 11, 12}) {
    const auto build = [=](Node& stage) {
      Figure& officer = AddOfficer(stage, rank);
      // Insignia are worn per side, so both calls are needed for a matching pair.
      for (BodySide side : {BodySide::Left, BodySide::Right}) WearInsignia(officer, rank, side);
    };
    studio.Photo(fmt::format("rank {} worn", rank), build,
                 {.width = 300,
                  .height = 330,
                  .yaw = rank % 2 ? 15.0f : 50.0f,
                  .frame = Bounds{{-0.3f, 0.4f, 0}, {0.3f, 1.4f, 0.1f}}});
  }
});

}  // namespace
}  // namespace kestrow::gallery
