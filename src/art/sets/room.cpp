/*
 * Builds single walls, and rooms of a floor and three walls. A wall's face looks along its own -z,
 * so the room turns each one until that side faces inwards. The side walls are returned for
 * callers to furnish.
 */
#include "art/sets/room.h"

#include <fmt/core.h>

namespace kestrow::sets {
namespace {

using namespace palette;

void Wall(Model& m, const WallOptions& o) {
  constexpr float kDado = 1.1f;
  // Keeps the 0.4 high band within a low wall: at height 4 its middle is at 3.8 and its top at 4.
  const float frieze = std::min(5.8f, o.height - 0.2f);
  // Unlit, since a wall that faces away from the sun would turn a room gloomy.
  Model& paint = m.Group().Slot(kShining);
  Panel(paint, {o.length, kDado}, o.dado).At(0, kDado / 2, 0);
  Panel(paint, {o.length, o.height - kDado}, o.color).At(0, (o.height + kDado) / 2, 0).Paint([=](Vec3 p) {
    return p.y > 0 ? Lerp(o.color, o.dado, 0.45f) : o.color;
  });
  // Fits a whole number of stripes, at least one so that the pitch never divides by zero. A length
  // of 20 gives 17, about 1.18 apart, starting half a pitch from the end.
  const int stripes = std::max(1, RoundToInt(o.length / 1.2f));
  const float pitch = o.length / stripes;
  Panel(paint, {0.04f, frieze - kDado}, Lerp(o.color, o.dado, 0.35f))
      .At((pitch - o.length) / 2, (frieze + kDado) / 2, -0.01f)
      .Repeat(stripes, kRight * pitch);
  Panel(paint, {o.length, 0.4f}, o.dado).At(0, frieze, -0.02f);
  Block(m, {o.length, 0.08f, 0.05f}, kSnow).At(0, kDado, -0.025f).Brighten(0.5f);
  Block(m, {o.length, 0.14f, 0.05f}, Darker(o.dado)).At(0, 0.07f, -0.025f);
}

}  // namespace

Node& AddWall(Node& parent, const Pose& pose, const WallOptions& o) {
  const auto variant = fmt::format("{} {} {} {}", o.length, o.height, Hex(o.color), Hex(o.dado));
  return AddPiece(parent, {"Wall", variant, false}, pose, [&](Model& m) { Wall(m, o); });
}

Room AddOpenRoom(Node& parent, const RoomOptions& o, FloorOptions floor, const WallOptions& walls) {
  // With 8 ahead and 12 behind, the depth is 20 and the middle lies at z = -2.
  const float width = 2 * o.halfWidth, depth = o.ahead + o.behind, middle = (o.ahead - o.behind) / 2;
  // Replaces whatever size the caller gave, just as OfLength replaces the walls' length.
  floor.size = {width, depth};
  AddTiledFloor(parent, {.position = {0, 0, middle}}, floor);
  AddWall(parent, {.position = {0, 0, -o.behind}, .euler = {0, 180, 0}}, walls.OfLength(width));
  return {
      AddWall(parent, {.position = {-o.halfWidth, 0, middle}, .euler = {0, -90, 0}}, walls.OfLength(depth)),
      AddWall(parent, {.position = {o.halfWidth, 0, middle}, .euler = {0, 90, 0}}, walls.OfLength(depth))};
}

}  // namespace kestrow::sets
