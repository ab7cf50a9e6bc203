/*
 * Assembles an airport hall at fixed coordinates, with solid walls to the south and west and glass
 * to the north and east. AddTerminal builds the shell, then what is seen through the glass, then
 * the furniture, and finally merges the whole hall. There is no pose: the positions are the
 * world's only while the parent sits at the origin, unturned and unscaled. Furniture keeps to the
 * edges and to a strip between the two floor areas promised in the header.
 */
#include "art/sets/terminal.h"

#include "art/sets/sets.h"
#include "engine/render/static_merge.h"

namespace kestrow::sets {
namespace {

using namespace palette;

// These bounds give a hall 26 by 27, centred on x = 3, z = -6.5. The furniture is partly placed by
// plain numbers, so moving a wall does not carry all of it along.
constexpr float kWest = -10, kEast = 16, kSouth = -20, kNorth = 7;
constexpr float kTerminalWidth = kEast - kWest, kDepth = kNorth - kSouth;
constexpr float kMiddleX = (kWest + kEast) / 2, kMiddleZ = (kSouth + kNorth) / 2;

void BuildShell(Node& hall) {
  AddTiledFloor(hall, {.position = {kMiddleX, 0, kMiddleZ}}, {.size = {kTerminalWidth, kDepth}});
  AddWall(hall, {{kWest, 0, kMiddleZ}, {0, -90, 0}}, {.length = kDepth});
  AddWall(hall, {{kMiddleX, 0, kSouth}, {0, 180, 0}}, {.length = kTerminalWidth});
  AddGlassWall(hall, {.position = {kMiddleX, 0, kNorth}}, {.length = kTerminalWidth, .height = 14});
  AddGlassWall(hall, {{kEast, 0, kMiddleZ}, {0, 90, 0}}, {.length = kDepth, .height = 14});
}

void BuildOutside(Node& hall) {
  constexpr float kReach = 200;
  AddApron(hall, {.position = {kMiddleX, 0, kNorth}});
  // Covers x 16 to 216 and z -193 to 7, outside the east glass and level with the north wall.
  AddGround(hall, {.position = {kEast + kReach / 2, 0, kNorth - kReach / 2}}, {Vec2(kReach), kApron});
  AddAirliner(hall, {{27, 0, 2}, {0, 115, 0}}, kRed);
  AddClouds(hall, {{58, 17, 35}, {0, 45, 0}}, {.count = 5, .area = {70, 12, 10}, .seed = 2});
}

void FurnishNorthWindow(Node& hall) {
  constexpr float kZ = kNorth - 1;
  for (const float x : {-5.0f, 1.0f, 7.0f}) {
    AddSeatRow(hall, {.position = {x, 0, kZ}},
               {.color = x == 1 ? SeatRowOptions{}.color : Lighter(kTeal, 0.25f)});
    AddPottedPlant(hall, {.position = {x + 2.2f, 0, kZ}});
    AddPillar(hall, {.position = {x + 3.4f, 0, kZ}}, {.height = 14});
  }
}

void FurnishEastWindow(Node& hall) {
  constexpr float kX = kEast - 1;
  for (const float z : {-6.6f, -0.5f}) AddSeatRow(hall, {{kX, 0, z}, {0, 90, 0}});
  // Just 0.2 north of the baggage area, which ends at z = -9.
  AddPottedPlant(hall, {.position = {kX, 0, -8.8f}});
  AddPottedPlant(hall, {.position = {kX, 0, -4.2f}}, {.kind = PlantKind::Ball});
  AddSign(hall, {{13.2f, 4.1f, -6.5f}, {0, 40, 0}}, {.mount = Mount::Hung});
}

/// Between the two clear stretches: behind the cameras of one, and the backdrop of the other.
void FurnishLounge(Node& hall) {
  constexpr float kZ = -7.4f;
  AddSeatRow(hall, {.position = {6.6f, 0, kZ}}, {.seats = 4});
  AddPottedPlant(hall, {.position = {4.6f, 0, kZ}});
  AddTrolley(hall, {{2.9f, 0, kZ}, {0, 70, 0}});
  AddDepartureBoard(hall, {.position = {5.6f, 3.25f, kZ}, .scale = Vec3(0.8f)}, Mount::Hung);
  AddPottedPlant(hall, {.position = {11.4f, 0, kZ}}, {.kind = PlantKind::Ball});
}

void FurnishCheckIn(Node& hall) {
  for (const float z : {-2.0f, 1.4f}) AddCheckInDesk(hall, {{kWest + 1.6f, 0, z}, {0, -90, 0}});
  // Hung midway between the two desks: (-2 + 1.4) / 2 = -0.3.
  AddSign(hall, {{kWest + 0.1f, 3, -0.3f}, {0, -90, 0}},
          {.pictograms = {Pictogram::Luggage, Pictogram::Plane}});
}

}  // namespace

Node& AddTerminal(Node& parent) {
  Node& hall = parent.AddChild("Terminal");
  BuildShell(hall);
  BuildOutside(hall);
  FurnishNorthWindow(hall);
  FurnishEastWindow(hall);
  FurnishLounge(hall);
  FurnishCheckIn(hall);
  // Has to come last, so that everything added above is in the hall when it is merged.
  MergeStatic(hall);
  return hall;
}

}  // namespace kestrow::sets
