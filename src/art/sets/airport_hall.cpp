/*
 * Assembles a terminal from an open room, a glass wall, the apron beyond it and optional
 * furniture. `AddOpenRoom` comes first, because the sides it returns carry the check-in and the
 * lounge. The window's furniture hangs on the glass wall instead. In those frames -z leads into
 * the hall, so the furnishing functions place things at negative z.
 */
#include "art/sets/airport_hall.h"

#include <fmt/core.h>

#include "art/sets/airport_furniture.h"
#include "art/sets/apron.h"
#include "art/sets/luggage.h"
#include "art/sets/plants.h"
#include "art/sets/signs.h"

namespace kestrow::sets {
namespace {

using namespace palette;

constexpr float kBay = 2.2f;
constexpr float kSill = 0.55f;

// Rounds to whole bays, which callers then stretch to fit: a length of 20 gives 9 bays of 2.22. A
// short wall still has one, so dividing by the result works.
int BaysOf(float length) { return std::max(1, RoundToInt(length / kBay)); }

void GlassWallFrame(Model& m, const GlassWallOptions& o) {
  const int bays = BaysOf(o.length);
  Block(m, {o.length, kSill, 0.3f}, Rgb(0x6fb0f7)).At(0, kSill / 2, 0).Brighten(0.3f);
  m.Box({o.length, 0.1f, 0.44f}, kSnow).At(0, kSill, 0);
  // One more upright than there are bays, to close both ends.
  m.Box({0.13f, o.height, 0.18f}, kSnow)
      .At(-o.length / 2, o.height / 2, 0)
      .Brighten(0.6f)
      .Repeat(bays + 1, kRight * (o.length / bays));
  // A height of 12 gives four bars, at 3.4, 6.25, 9.1 and 11.95.
  Block(m, {o.length, 0.1f, 0.1f}, kSnow)
      .At(0, 3.4f, 0)
      .Brighten(0.6f)
      .Repeat(FloorToInt(o.height / 3), kUp * 2.85f);
}

/// Glass is only these streaks: a whole see-through pane would paint half the screen twice.
void Glints(Model& m, const GlassWallOptions& o) {
  const int bays = BaysOf(o.length);
  // One pair in the middle of each bay. Centred at 2 and 2.8 high, the streaks fill the space from
  // just above the sill to the first crossbar at 3.4.
  Model& pair =
      m.Group().At(o.length / bays / 2 - o.length / 2, 2, 0).Repeat(bays, kRight * (o.length / bays));
  const auto slant = [](Vec3 p) { return p + kRight * (p.y * 0.45f); };
  Panel(pair, {0.34f, 2.8f}, kSnow).At(-0.12f, 0, 0).Warp(slant);
  Panel(pair, {0.1f, 2.8f}, kSnow).At(0.22f, 0, 0).Warp(slant);
}

void Pillar(Model& m, const PillarOptions& o) {
  m.Sides(16);
  // The shaft starts where the coloured band ends; the band's last ring narrows to 0.38 and tucks
  // inside the shaft's 0.4.
  m.Lathe({{0.4f, 1.1f}, {0.4f, o.height}}, kSnow).Brighten(0.4f);
  m.Lathe({{0.5f, 0}, {0.5f, 0.14f}, {0.43f, 0.2f}}, kSilver);
  m.Lathe({{0.43f, 0.2f}, {0.43f, 1.1f}, {0.38f, 1.12f}}, o.band).Brighten(0.3f);
}

void FurnishWindow(Node& side, float halfWidth) {
  AddSeatRow(side, {.position = {0, 0, -1}}, {.seats = 4});
  for (const float way : {-1.0f, 1.0f}) {
    AddPottedPlant(side, {.position = {way * 2.1f, 0, -0.9f}});
    // The outer seats reach about 7.1 from the middle, so narrower halls go without them and the
    // pillars.
    if (halfWidth < 8) continue;
    AddPillar(side, {.position = {way * 3.4f, 0, -0.9f}});
    AddSeatRow(side, {.position = {way * 5.8f, 0, -1}}, {.seats = 4, .color = Lighter(kTeal, 0.25f)});
  }
}

void FurnishCheckIn(Node& side) {
  for (const float x : {-1.7f, 1.7f}) AddCheckInDesk(side, {.position = {x, 0, -1.6f}});
  AddSign(side, {.position = {0, 3, -0.1f}}, {.pictograms = {Pictogram::Luggage, Pictogram::Plane}});
  AddDepartureBoard(side, {.position = {-2.6f, 3, -0.1f}});
  AddSign(side, {.position = {2.2f, 3, -0.1f}}, {{Pictogram::Cup, Pictogram::Right}, kBlue, kSnow});
  AddLuggage(side, {.position = {0, 0, -1.5f}, .euler = {0, 20, 0}}, {LuggageKind::Roller, kCoral});
  AddPottedPlant(side, {.position = {4.2f, 0, -0.8f}}, {.kind = PlantKind::Ball});
}

void FurnishLounge(Node& side) {
  AddDepartureBoard(side, {.position = {0, 2.7f, -0.1f}});
  AddSeatRow(side, {.position = {0, 0, -0.6f}});
  AddTrolley(side, {.position = {-3, 0, -1}, .euler = {0, 70, 0}});
  AddPottedPlant(side, {.position = {2.8f, 0, -0.8f}}, {.kind = PlantKind::Ball});
}

}  // namespace

Node& AddGlassWall(Node& parent, const Pose& pose, const GlassWallOptions& o) {
  const auto variant = fmt::format("{} {}", o.length, o.height);
  Node& wall = AddPiece(parent, {"GlassWall", variant, false}, pose, [&](Model& m) { GlassWallFrame(m, o); });
  Node& glints = AddPiece(wall, {"Glints", variant, false}, {}, [&](Model& m) { Glints(m, o); });
  // The streaks are a piece of their own because this faint, unlit material replaces the whole
  // slot and would otherwise change the frame as well.
  glints.Require<MeshRenderer>().Slot(0) = {.color = kSnow.WithAlpha(0.16f), .shading = Shading::Unlit};
  return wall;
}

Node& AddPillar(Node& parent, const Pose& pose, const PillarOptions& o) {
  const auto variant = fmt::format("{} {}", o.height, Hex(o.band));
  return AddPiece(parent, {"Pillar", variant, false}, pose, [&](Model& m) { Pillar(m, o); });
}

Node& AddAirportHall(Node& parent, const Pose& pose, const RoomOptions& o) {
  Node& hall = parent.AddChild("AirportHall", pose);
  const Room room = AddOpenRoom(hall, o);
  // The wall and the apron share one position, so the outdoors begins right at the glass.
  Node& window = AddGlassWall(hall, {.position = {0, 0, o.ahead}}, {.length = 2 * o.halfWidth});
  AddApron(hall, {.position = {0, 0, o.ahead}});
  if (o.furnished) {
    FurnishWindow(window, o.halfWidth);
    FurnishCheckIn(room.left);
    FurnishLounge(room.right);
  }
  return hall;
}

}  // namespace kestrow::sets
