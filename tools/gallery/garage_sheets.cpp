/*
 * Draws police cars, traffic cars, guns and insignia, with the insignia also shown on officers who
 * hold a gun. Park and ShowPolice fix the picture size and frame for the police cars, and the
 * sheets differ in the angle they pass. Cars and officers are built on a stage by a function,
 * while guns and loose insignia are added as finished pixels.
 */
#include <fmt/core.h>

#include "art/guns/guns.h"
#include "art/insignia/insignia.h"
#include "art/people/cast.h"
#include "art/vehicles/vehicles.h"
#include "gallery/sheet.h"

namespace kestrow::gallery {
namespace {

// Shared by all police car photos, so changing it rescales both police sheets alike.
const Bounds kWholeCar{{-0.8f, 0.1f, -1.6f}, {0.8f, 2.1f, 1.6f}};

void Park(Studio& studio, const std::string& caption, const NodeTemplate& build, float yaw) {
  studio.Photo(caption, build, {.width = 416, .height = 320, .yaw = yaw, .pitch = 16, .frame = kWholeCar});
}

void ShowPolice(Studio& studio, float yaw) {
  for (int i = 0; i < kPoliceCarCount; ++i)
    Park(
        studio, fmt::format("{}", i), [=](Node& stage) { AddPoliceCar(stage, i); }, yaw);
}

// The two police sheets list the same cars in the same order, so a picture on one can be matched
// by its number to the other.
const Sheet kPolice("cars-police", [](Studio& studio) { ShowPolice(studio, 42); });
const Sheet kPoliceTurned("cars-police-turned", [](Studio& studio) { ShowPolice(studio, 235); });

const Sheet kTraffic("cars-traffic", [](Studio& studio) {
  for (float yaw : {42, 215}) {
    for (int i = 0; i < kCarKindCount; ++i) {
      // The index gives the kind directly; TrafficCar is asked for a colour only.
      const CarOptions car{.kind = static_cast<CarKind>(i), .color = TrafficCar(i).color};
      studio.Photo(fmt::format("{}", i), [=](Node& stage) { AddCar(stage, car); },
                   {.width = 332, .height = 280, .yaw = yaw, .pitch = 18});
    }
  }
});

const Sheet kGuns("guns", [](Studio& studio) {
  for (int i = 0; i < kGunCount; ++i) studio.Add(fmt::format("{}", i), GunPicture(i).texture->Pixels());
});

const Sheet kInsignia("insignia", [](Studio& studio) {
  for (int rank = 0; rank < kInsigniaCount; ++rank)
    studio.Add(fmt::format("rank {}", rank), InsigniaPicture(rank).texture->Pixels());
  for (int rank : {0, 4, 6, 7, 9, 11, 12}) {
    const auto build = [=](Node& stage) {
      Figure& officer = AddOfficer(stage, rank);
      for (BodySide side : {BodySide::Left, BodySide::Right}) WearInsignia(officer, rank, side);
      // There may be more ranks than guns, so the remainder keeps the gun index in range: with 10
      // guns, rank 12 would hold gun 2.
      HoldGun(officer, rank % kGunCount);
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
