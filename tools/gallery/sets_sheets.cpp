/*
 * Photographs the scenery pieces of the airport, street and police station sets, one sheet for
 * each set. The sheets register themselves during static initialization, and their drawers run
 * later, when a Studio is passed in. Families of variants are drawn in loops, while single pieces
 * go through Show as pairs of caption and builder. Both ways end in Studio::Photo with the same
 * camera angle, so the pictures can be compared side by side.
 */
#include "art/sets/sets.h"
#include "gallery/sheet.h"

namespace kestrow::gallery {
namespace {

using namespace palette;
using namespace sets;

// A yaw of 0 looks at the +z side and 180 at the -z side, so 155 shows the -z side from 25 degrees
// round towards +x.
const Shot kFromTheFront{.yaw = 155, .pitch = 18};

// Pictures come out in the order of the list. Each builder gets a scene of its own, so pieces
// meant to be seen together must share one builder.
void Show(Studio& studio, std::initializer_list<std::pair<const char*, NodeTemplate>> pieces) {
  for (const auto& [name, build] : pieces) studio.Photo(name, build, kFromTheFront);
}

const Sheet kAirport("sets-airport", [](Studio& studio) {
  // Indexed by LuggageKind. A kind added beyond these ten would get a default Color without a word
  // from the compiler, while fewer than ten kinds would not compile.
  constexpr Color kColors[kLuggageKindCount] = {kOrange, kTeal,   kRed,  kGreen, kBrown,
                                                kDenim,  kPurple, kPink, kRed,   kBlue};
  for (int i = 0; i < kLuggageKindCount; ++i) {
    const LuggageOptions bag{static_cast<LuggageKind>(i), kColors[i]};
    // Capturing the bag by reference relies on Photo building the model and closing its scene
    // before it returns.
    studio.Photo(
        std::string(NameOf(bag.kind)), [&](Node& n) { AddLuggage(n, {}, bag); }, kFromTheFront);
  }
  using enum Pictogram;
  Show(studio,
       {
           {"Belt and hood",
            [](Node& n) {
              AddConveyorBelt(n, {}, {.length = 4});
              AddBeltHood(n, {.position = {0, 0, 1.4f}});
            }},
           {"Check-in desk", [](Node& n) { AddCheckInDesk(n); }},
           {"Seat row", [](Node& n) { AddSeatRow(n, {}, {.seats = 3}); }},
           {"Queue barrier",
            [](Node& n) {
              // The three points make an L: 1.5 along x, then 1.5 along z, so the corner is in the
              // picture too.
              AddQueueBarrier(n, {{0, 0, 0}, {1.5f, 0, 0}, {1.5f, 0, 1.5f}});
            }},
           {"Trolley", [](Node& n) { AddTrolley(n); }},
           {"Signs",
            [](Node& n) {
              // Three signs hang 0.8 apart in one picture. The first leaves its colours and mount
              // at their defaults, the second sets the colours, and the third sets the mount as
              // well.
              AddSign(n, {.position = {0, 2.4f, 0}}, {{Plane, Luggage, Right}});
              AddSign(n, {.position = {0, 1.6f, 0}}, {{Left, Person, Cup}, kDeepBlue, kSnow});
              AddSign(n, {.position = {0, 0.8f, 0}}, {{Bus, Star, Up}, kDeepGreen, kSnow, Mount::Posts});
            }},
           {"Departure board",
            [](Node& n) {
              AddDepartureBoard(n, {.position = {0, 2, 0}}, Mount::Posts);
            }},
           {"Leafy plant", [](Node& n) { AddPottedPlant(n); }},
           {"Ball plant",
            [](Node& n) {
              AddPottedPlant(n, {}, {PlantKind::Ball, kCoral});
            }},
           {"Glass wall, pillar",
            [](Node& n) {
              AddGlassWall(n, {}, {4.4f, 4});
              AddPillar(n, {.position = {1, 0, -1}}, {4});
            }},
           {"Airliner",
            [](Node& n) {
              AddAirliner(n, {.euler = {0, 70, 0}});
            }},
           {"Control tower", [](Node& n) { AddControlTower(n); }},
           {"Cloud",
            [](Node& n) {
              AddCloud(n, {.position = {0, 1, 0}});
            }},
       });
});

const Sheet kStreet("sets-street", [](Studio& studio) {
  for (int i = 0; i < kBuildingDesignCount; ++i) {
    studio.Photo(
        "Building " + std::to_string(i), [=](Node& n) { AddBuilding(n, {}, i); }, kFromTheFront);
  }
  // The four trees share a caption, which is only printed under the picture and is no key, so
  // their order here tells them apart.
  for (const TreeKind kind : {TreeKind::Round, TreeKind::Tall, TreeKind::Pine, TreeKind::Blossom}) {
    studio.Photo(
        "Tree", [=](Node& n) { AddTree(n, {}, kind); }, kFromTheFront);
  }
  Show(studio, {
                   {"Lamp, lights",
                    [](Node& n) {
                      // Where a builder adds two pieces, the second is moved aside. The camera
                      // frames the joint bounds of all the meshes, so a larger offset makes both
                      // pieces smaller in the picture.
                      AddStreetLamp(n);
                      AddTrafficLight(n, {.position = {1.2f, 0, 0}});
                    }},
                   {"Bench, bush",
                    [](Node& n) {
                      AddBench(n);
                      AddBush(n, {.position = {0.6f, 0, 1}});
                    }},
                   {"Hydrant, bin",
                    [](Node& n) {
                      AddHydrant(n);
                      AddBin(n, {.position = {0.7f, 0, 0}});
                    }},
                   {"Bus stop", [](Node& n) { AddBusStop(n); }},
                   {"Barrier, cone",
                    [](Node& n) {
                      AddRoadBarrier(n);
                      AddTrafficCone(n, {.position = {0.4f, 0, -0.7f}});
                    }},
                   {"Skyline", [](Node& n) { AddSkyline(n, {}, {.length = 20}); }},
               });
});

const Sheet kStation("sets-station", [](Studio& studio) {
  Show(studio, {
                   {"Station", [](Node& n) { AddPoliceStation(n); }},
                   {"Flag", [](Node& n) { AddFlag(n, {}, {.height = 2.6f}); }},
                   {"Lockers", [](Node& n) { AddLockers(n); }},
                   {"Desk", [](Node& n) { AddOfficeDesk(n); }},
                   {"Cabinet, cooler",
                    [](Node& n) {
                      AddFilingCabinet(n);
                      AddWaterCooler(n, {.position = {0.7f, 0, 0}});
                    }},
                   {"Notice board",
                    [](Node& n) {
                      AddNoticeBoard(n, {.position = {0, 1, 0}});
                    }},
                   {"Lectern", [](Node& n) { AddLectern(n); }},
                   {"Podium", [](Node& n) { AddPodium(n); }},
               });
});

}  // namespace
}  // namespace kestrow::gallery
