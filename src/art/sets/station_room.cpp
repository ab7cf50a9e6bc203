/*
 * Puts together a station room: an open room of floor and three walls, a fourth wall ahead, and,
 * if asked for, furniture. The furniture is added to the walls rather than to the room, so it is
 * placed in each wall's own space, where negative z leads into the room and x runs along the wall.
 */
#include "art/sets/station_room.h"

#include "art/sets/plants.h"
#include "art/sets/police_station.h"
#include "art/sets/station_furniture.h"
#include "art/sets/street_furniture.h"

namespace kestrow::sets {
namespace {

using namespace palette;

// The length is left at its default, since OfLength sets it for each wall.
constexpr WallOptions kWalls{.color = Rgb(0xdcf3ee), .dado = Rgb(0x93d3d0)};

void Banner(Model& m) {
  m.Extrude({{-0.95f, 0}, {0.95f, 0}, {0.95f, -2.1f}, {0, -2.6f}, {-0.95f, -2.1f}}, 0.04f, kGold)
      .Brighten(0.6f);
  // Smaller but thicker than the gold shape, so it stands out from it and leaves a border 0.1 wide
  // at the sides.
  m.Extrude({{-0.85f, 0}, {0.85f, 0}, {0.85f, -2.04f}, {0, -2.49f}, {-0.85f, -2.04f}}, 0.06f, Rgb(0x6aa5f2))
      .Brighten(0.6f);
  m.Capsule({-1.1f, 0, 0}, {1.1f, 0, 0}, 0.06f, kWood);
  m.Add(Crest).At(0, -1.1f, -0.08f).Scale(1.35f);
}

void Bunting(Model& m) {
  constexpr Color kColors[] = {kCoral, kYellow, kSky, kMint};
  // A parabola that is zero at both ends, as 3.24 is 1.8 squared, and hangs 0.42 low in the
  // middle.
  const auto sag = [](float x) { return Vec3(x, 0.13f * (x * x - 3.24f), 0); };
  m.Tube({sag(-1.8f), sag(-0.9f), sag(0), sag(0.9f), sag(1.8f)}, 0.012f, kSnow).Sides(4);
  for (int i = 0; i < 8; ++i) {
    const float x = (i - 3.5f) * 0.43f;
    m.Extrude({{-0.18f, 0}, {0.18f, 0}, {0, -0.42f}}, 0.01f, kColors[i % 4])
        .At(sag(x))
        .Turn(0, 0, x * 14)
        .Brighten(0.7f);
  }
}

void HighWindow(Model& m) {
  m.Box({1.4f, 1.6f, 0.1f}, kSnow).Brighten(0.6f);
  Pane(m, {1.2f, 1.4f}).At(0, 0, -0.06f).Brighten(0.7f);
  Block(m, {1.24f, 0.08f, 0.04f}, kSnow).At(0, 0.64f, -0.1f).Repeat(4, kUp * -0.12f).Brighten(0.6f);
}

void Decor(Model& m) {
  m.Add(Banner).At(0, 4.5f, -0.06f);
  // Four lengths, each 3.6 wide and centred on -5.4, -1.8, 1.8 and 5.4, meet end to end.
  m.Add(Bunting).At(1.8f, 5.5f, -0.15f).Repeat(2, kRight * 3.6f).Mirror();
  m.Add(HighWindow).At(-2.5f, 3.55f, 0).Repeat(2, kRight * 5.0f);
}

void FurnishFront(Node& wall) {
  AddPiece(wall, {.name = "StationDecor", .castsShadow = false}, {}, Decor);
  // At 0.5 deep, the lockers' backs are at z = -0.07, clear of the wall's rails, which stand out
  // 0.05.
  AddLockers(wall, {.position = {-2.7f, 0, -0.32f}});
  // Scaled, the pole is 3.7 * 0.7 = 2.59 tall.
  AddFlag(wall, {.position = {1.15f, 0, -0.6f}, .scale = Vec3(0.7f)}, {.height = 3.7f, .color = kRed});
  AddPottedPlant(wall, {.position = {-1.05f, 0, -0.6f}});
  AddFilingCabinet(wall, {.position = {2.2f, 0, -0.35f}});
  AddWaterCooler(wall, {.position = {2.9f, 0, -0.3f}});
  AddNoticeBoard(wall, {.position = {4.6f, 2, -0.05f}});
  AddOfficeDesk(wall, {.position = {4.6f, 0, -1.5f}});
  AddBench(wall, {.position = {-5.2f, 0, -0.5f}});
}

// Serves both side walls. As they face each other, the two layouts are half-turn copies and not
// mirror images: one side's desk is opposite the other's lockers.
void FurnishSide(Node& wall) {
  AddLockers(wall, {.position = {-2, 0, -0.32f}}, {.count = 5});
  AddNoticeBoard(wall, {.position = {2, 2, -0.05f}});
  AddOfficeDesk(wall, {.position = {2, 0, -1.5f}});
}

}  // namespace

Node& AddStationRoom(Node& parent, const Pose& pose, const RoomOptions& o) {
  Node& station = parent.AddChild("StationRoom", pose);
  const Room room = AddOpenRoom(station, o, {.light = Rgb(0xf9eedc), .dark = Rgb(0xefdfc6)}, kWalls);
  // Needs no turn, since a wall's front already looks along -z, back into the room.
  Node& front = AddWall(station, {.position = {0, 0, o.ahead}}, kWalls.OfLength(2 * o.halfWidth));
  if (o.furnished) {
    FurnishFront(front);
    FurnishSide(room.left);
    FurnishSide(room.right);
  }
  return station;
}

}  // namespace kestrow::sets
