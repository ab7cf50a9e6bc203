#include "minigames/border/border_check/staging/border_verdict_flight.h"

#include <cmath>
#include <optional>
#include <utility>

namespace kestrow::BorderCheck {
namespace {

/// Out of the car's side, this far beyond it. A car without the window's spot: the window's middle, as a
/// share of the car's height, and a little ahead of the seat, between its pillars.
constexpr float kClearOfTheSide = 0.45f, kWindowHeight = 0.78f, kWindowAheadOfTheSeat = 0.12f;
/// How far within the glass the way in goes on square to it, and how far beyond the point outside it it is
/// already level with the glass.
constexpr float kWithinTheGlass = 0.12f, kLevelBeforeTheGlass = 0.6f;
/// Ahead of the windscreen, this far from a close-up that looks in over the bonnet.
constexpr float kClearOfTheWindscreen = 1;
/// Over the roof, this much higher than it.
constexpr float kOverTheRoof = 1.1f;
/// Before the verdict's pose: this far behind it and this much higher.
constexpr float kBehindTheVerdict = 1.1f, kAboveTheVerdict = 1.3f;

}  // namespace

bool OverTheCar(const Vehicle& car, Vec3 at) {
  const Bounds hull = car.LocalBounds();
  const Vec3 local = car.GetNode().ToLocal(at);
  return local.x > hull.min.x && local.x < hull.max.x && local.z > hull.min.z && local.z < hull.max.z &&
         local.y < hull.max.y;
}

/// Ahead of the windscreen, whose middle it gives, in the world.
std::optional<Ray> Windscreen(const Vehicle& car) {
  if (!car.HasSpot(vehicle_spot::kWindscreen)) return std::nullopt;
  const Pose& glass = car.Spot(vehicle_spot::kWindscreen);
  return Ray{car.Body().ToWorld(glass.position), car.Body().Rotation() * FromEuler(glass.euler) * kForward};
}

bool InsideTheCar(const Vehicle& car, Vec3 at) {
  // Over the bonnet, ahead of the glass, is outside however near it comes.
  const std::optional<Ray> windscreen = Windscreen(car);
  return OverTheCar(car, at) && !(windscreen && Dot(at - windscreen->origin, windscreen->direction) > 0);
}

std::vector<Vec3> ThroughFrontWindow(const Vehicle& car, float side) {
  const Node& node = car.GetNode();
  const Bounds hull = car.LocalBounds();
  const float outside = side > 0 ? hull.max.x + kClearOfTheSide : hull.min.x - kClearOfTheSide;
  if (!car.HasSpot(vehicle_spot::kFrontSideWindow)) {
    const float seat = node.ToLocal(car.DriverSeat().Position()).z;
    const Vec3 out{outside, hull.min.y + kWindowHeight * hull.Size().y, seat + kWindowAheadOfTheSeat};
    return {node.ToWorld(out)};
  }
  // The spot is the right window's; the left one is its mirror image.
  const Node& body = car.Body();
  const Vec3 middle = node.ToLocal(body.ToWorld(car.Spot(vehicle_spot::kFrontSideWindow).position));
  const Vec3 glass{side > 0 ? middle.x : -middle.x, middle.y, middle.z};
  const Vec3 within = glass - Vec3(side > 0 ? kWithinTheGlass : -kWithinTheGlass, 0, 0);
  // Level with the glass from further out still, so that a camera coming down from above is already
  // level as it reaches the window, and does not sag below its middle on the way in.
  const float further = side > 0 ? kLevelBeforeTheGlass : -kLevelBeforeTheGlass;
  return {node.ToWorld({outside + further, glass.y, glass.z}), node.ToWorld({outside, glass.y, glass.z}),
          node.ToWorld(glass), node.ToWorld(within)};
}

VerdictFlight VerdictRoute(const Vehicle& car, Vec3 from, Vec3 to) {
  const Node& node = car.GetNode();
  const Bounds hull = car.LocalBounds();
  const Vec3 start = node.ToLocal(from);
  // The far side from the verdict, where nobody stands.
  const float far = node.ToLocal(to).x > 0 ? -1.0f : 1.0f;
  std::vector<Vec3> way{from};
  Vec3 out = start;
  const std::optional<Ray> windscreen = Windscreen(car);
  if (InsideTheCar(car, from)) {
    const std::vector<Vec3> window = ThroughFrontWindow(car, far);
    way.insert(way.end(), window.rbegin(), window.rend());
    out = node.ToLocal(window.front());
  } else if (OverTheCar(car, from) && windscreen) {
    // Looking in over the bonnet, it backs away from the glass before it rises, clear of the roof's edge.
    way.push_back(from + windscreen->direction * kClearOfTheWindscreen);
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
