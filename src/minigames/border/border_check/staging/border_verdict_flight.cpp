#include "minigames/border/border_check/staging/border_verdict_flight.h"

#include <cmath>
#include <utility>

namespace kestrow::BorderCheck {
namespace {

/// Out of the car's side, this far beyond it; the window's middle, as a share of the car's height, and a
/// little ahead of the seat, between its pillars.
constexpr float kClearOfTheSide = 0.45f, kWindowHeight = 0.78f, kWindowAheadOfTheSeat = 0.12f;
/// Over the roof, this much higher than it.
constexpr float kOverTheRoof = 1.1f;
/// Before the verdict's pose: this far behind it and this much higher.
constexpr float kBehindTheVerdict = 1.1f, kAboveTheVerdict = 1.3f;

}  // namespace

bool InsideTheCar(const Vehicle& car, Vec3 at) {
  const Bounds hull = car.LocalBounds();
  const Vec3 local = car.GetNode().ToLocal(at);
  return local.x > hull.min.x && local.x < hull.max.x && local.z > hull.min.z && local.z < hull.max.z &&
         local.y < hull.max.y;
}

Vec3 FrontWindow(const Vehicle& car, float side) {
  const Node& node = car.GetNode();
  const Bounds hull = car.LocalBounds();
  const float seat = node.ToLocal(car.DriverSeat().Position()).z;
  return node.ToWorld({side > 0 ? hull.max.x + kClearOfTheSide : hull.min.x - kClearOfTheSide,
                       hull.min.y + kWindowHeight * hull.Size().y, seat + kWindowAheadOfTheSeat});
}

VerdictFlight VerdictRoute(const Vehicle& car, Vec3 from, Vec3 to) {
  const Node& node = car.GetNode();
  const Bounds hull = car.LocalBounds();
  const Vec3 start = node.ToLocal(from);
  // The far side from the verdict, where nobody stands.
  const float far = node.ToLocal(to).x > 0 ? -1.0f : 1.0f;
  std::vector<Vec3> way{from};
  Vec3 out = start;
  if (InsideTheCar(car, from)) {
    way.push_back(FrontWindow(car, far));
    out = node.ToLocal(way.back());
  }
  way.push_back(node.ToWorld({out.x, hull.max.y + kOverTheRoof, out.z}));
  Vec3 back = to - node.Position();
  back.y = 0;
  back = Length(back) > 1e-3f ? Normalized(back) : kUp;
  way.push_back(to + back * kBehindTheVerdict + kUp * kAboveTheVerdict);
  way.push_back(to);
  const float near = far > 0 ? hull.min.x : hull.max.x;
  return {.way = std::move(way), .lookAt = node.ToWorld({near, hull.min.y + 0.6f * hull.Size().y, 0})};
}

}  // namespace kestrow::BorderCheck
