/*
 * Models the things that stand or move on the apron and fits them with the triggers that the
 * game's rules react to. Planes, vehicles and the wand are drawn from simple solids by functions
 * that fill a Model; the Add functions hang those models on nodes and give them tags and
 * colliders. An obstacle is a parked prop with a tag and a box added, so both share one table of
 * looks. Colliders are sized by hand beside the models, not measured from them, so a change to a
 * shape needs its box checked too.
 */
#include "minigames/border/plane_park/staging/parking_props.h"

#include "art/model/side_view.h"
#include "art/sets/sets.h"
#include "art/vehicles/airliner.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "minigames/border/plane_park/parking_tags.h"
#include "minigames/common/grid/vorn_helpers.h"

namespace kestrow::PlanePark {
namespace {

using namespace palette;

/// Of the planes as modelled: small enough that a whole stand and its lane fit the view.
constexpr float kPlaneScale = 0.8f;

/// A box of the plane's outline, a trigger.
struct Hull {
  Vec3 centre;
  Vec3 size;
};

// Every box goes on the one node, in its units, so the node's scale shrinks them with the plane: a
// hull 6.4 long is 5.12 in the world at a scale of 0.8.
void AddHulls(Node& model, std::initializer_list<Hull> hulls) {
  for (const Hull& hull : hulls) {
    auto& box = model.Add<BoxCollider>(hull.size);
    box.center = hull.centre;
    box.isTrigger = true;
  }
}

// ---- The liner's propellers, and the commuter.

void Commuter(Model& m) {
  constexpr Color kLivery = kTeal;
  // The fuselage, round in section, with its nose towards +z.
  m.Lathe({{0, -3.1f},
           {0.3f, -2.9f},
           {0.62f, -1.6f},
           {0.72f, -0.6f},
           {0.72f, 1.9f},
           {0.55f, 2.7f},
           {0.25f, 3.05f},
           {0, 3.1f}},
          kSnow)
      .Sides(14)
      .Turn(90, 0, 0)
      .At(0, 1.25f, 0);
  // The stripe's radius is 0.015 more than the fuselage's 0.72, which keeps it from flickering
  // against the body.
  m.Lathe({{0.735f, -0.8f}, {0.735f, 1.7f}}, kLivery)
      .Sides(14)
      .Arc(120)
      .Turn(0, 180, 0)
      .Turn(90, 0, 0)
      .At(0, 1.25f, 0);
  m.Box({0.9f, 0.28f, 0.5f}, kDenim).At(0, 1.62f, 2.3f).Turn(-20, 0, 0).Round(0.1f);
  m.Cylinder(0.12f, 0.02f, kDenim)
      .Sides(8)
      .Aim(kRight)
      .At(0.72f, 1.4f, 0.4f)
      .Repeat(5, kForward * -0.5f)
      .Mirror();
  // A high wing across the top, with an engine under each half.
  m.Box({7.6f, 0.2f, 1.15f}, kMist).At(0, 2.0f, 0.3f).Round(0.09f);
  // The tips are a little thicker than the wing and run from 2.75 to 3.85, past its end at 3.8, so
  // they enclose it.
  m.Box({1.1f, 0.22f, 1.2f}, kLivery).At(3.3f, 2.0f, 0.3f).Round(0.09f).Mirror();
  m.Capsule({1.85f, 1.8f, -0.6f}, {1.85f, 1.8f, 1.3f}, 0.34f, kLivery).Mirror();
  m.Dome({0.2f, 0.2f, 0.25f}, kCharcoal).Turn(90, 0, 0).At(1.85f, 1.8f, 1.62f).Mirror();
  // A tail of a fin and a plane on top of it.
  SideView(m, RoundCorners({{-1.6f, 1.7f}, {-2.6f, 3.3f}, {-3.15f, 3.3f}, {-3.0f, 1.5f}}, 0.2f), 0.18f,
           kLivery);
  m.Box({2.6f, 0.14f, 0.7f}, kMist).At(0, 3.28f, -2.85f).Round(0.06f);
  // Wheels.
  m.Cylinder(0.24f, 0.22f, kDeepSlate).Round(0.08f).Sides(10).Aim(kRight).At(0, 0.24f, 2.2f);
  m.Cylinder(0.28f, 0.24f, kDeepSlate).Round(0.08f).Sides(10).Aim(kRight).At(0.75f, 0.28f, -0.2f).Mirror();
  m.Box({0.12f, 0.7f, 0.12f}, kSteel).At(0.75f, 0.7f, -0.2f).Mirror();
}

void Propeller(Model& m) {
  m.Box({0.14f, 1.2f, 0.05f}, kCharcoal).Round(0.05f);
  m.Box({1.2f, 0.14f, 0.05f}, kCharcoal).Round(0.05f);
}

/// Blades that go round and round.
void AddPropellers(Node& model) {
  // A full turn in 0.3 seconds ends in the pose it began with, so the loop shows no jump, and
  // linear easing keeps the speed even across the seam. The two sides turn opposite ways.
  const Clip spin{
      .loop = true,
      .tracks = {Track::Turn("PropL", {{0, {}, Ease::Linear}, {0.3f, {0, 0, 360}, Ease::Linear}}),
                 Track::Turn("PropR", {{0, {}, Ease::Linear}, {0.3f, {0, 0, -360}, Ease::Linear}})}};
  // The tracks find the blades by these names, so each must match its track. The places follow the
  // engines in Commuter, 1.85 out and 1.8 up, and have to move with them.
  for (const auto& [name, x] : {std::pair{"PropL", -1.85f}, {"PropR", 1.85f}})
    AddModel(model, "Propeller", Propeller).SetLocalPosition({x, 1.8f, 1.72f}).name = name;
  model.Add<Animator>(AnimationGraph({{.name = "Spin", .clip = spin}}));
}

// ---- Obstacles: what the ground crew leave about.

void Wheels(Model& m, float x, std::initializer_list<float> zs, float radius = 0.3f) {
  // The centre is one radius up, so a wheel of any size rests on the floor; x is half the track,
  // as each wheel is mirrored.
  for (const float z : zs)
    m.Cylinder(radius, 0.25f, kRubber).Round(0.09f).Sides(10).Aim(kRight).At(x, radius, z).Mirror();
}

/// A tug and two carts of bags, 6.4 long, towards +z.
void BaggageTrain(Model& m) {
  Model& tug = m.Group().At(0, 0, 2.3f);
  tug.Box({1.4f, 0.7f, 1.8f}, kGold).At(0, 0.65f, 0).Round(0.15f).Brighten(0.2f);
  tug.Box({1.2f, 0.7f, 0.8f}, kCharcoal).At(0, 1.3f, -0.3f).Round(0.12f);
  tug.Box({1.3f, 0.08f, 0.9f}, kGold).At(0, 1.68f, -0.3f).Round(0.04f);
  Wheels(tug, 0.6f, {-0.55f, 0.55f});
  for (const float z : {0.0f, -2.2f}) {
    Model& cart = m.Group().At(0, 0, z);
    cart.Box({1.35f, 0.12f, 1.9f}, kSteel).At(0, 0.5f, 0).Round(0.04f);
    cart.Box({0.08f, 1.2f, 1.9f}, kSilver).At(0.64f, 1.1f, 0).Round(0.03f).Mirror();
    Wheels(cart, 0.55f, {-0.65f, 0.65f}, 0.22f);
    cart.Add(sets::LuggageModel, sets::LuggageKind{}, kRed).At(0, 0.56f, 0.45f).Scale(0.9f);
    cart.Add(sets::LuggageModel, sets::LuggageKind{}, kBlue)
        .At(0.05f, 0.56f, -0.45f)
        .Turn(0, 90, 0)
        .Scale(0.9f);
    cart.Add(sets::LuggageModel, sets::LuggageKind{}, kPurple).At(-0.1f, 1.25f, 0).Turn(0, 20, 0).Scale(0.8f);
  }
  // Couplings at 1.15 and -1.05, which bridge the gaps from tug to cart and from cart to cart.
  m.Box({0.1f, 0.1f, 0.5f}, kInk).At(0, 0.45f, 1.15f).Repeat(2, kForward * -2.2f);
}

/// A tanker of fuel, 6.6 long, its cab towards +z.
void FuelTruck(Model& m) {
  Model& cab = m.Group().At(0, 0, 2.45f);
  cab.Box({2.3f, 1.6f, 1.6f}, kRed).At(0, 1.3f, 0).Round(0.3f).Brighten(0.2f);
  cab.Box({2.1f, 0.6f, 0.1f}, kDenim).At(0, 1.7f, 0.79f).Round(0.05f);
  cab.Box({0.4f, 0.25f, 0.1f}, kCream).At(0.8f, 0.8f, 0.8f).Mirror();
  m.Box({2.1f, 0.35f, 6.3f}, kCharcoal).At(0, 0.55f, -0.1f).Round(0.1f);
  m.Capsule({0, 1.75f, -2.9f}, {0, 1.75f, 1.2f}, 1.05f, kSnow).Brighten(0.3f);
  m.Capsule({0, 1.75f, -2.4f}, {0, 1.75f, 0.7f}, 1.07f, kRed).Arc(40);
  m.Box({0.3f, 0.2f, 3}, kSteel).At(0, 2.85f, -0.85f).Round(0.05f);
  Wheels(m, 1.0f, {2.5f, -1.3f, -2.4f}, 0.42f);
}

/// Stairs on wheels that a plane's door is met with, 5.4 long, the cab towards +z.
void StairsTruck(Model& m) {
  m.Box({1.9f, 0.35f, 5.4f}, kCharcoal).At(0, 0.5f, 0).Round(0.1f);
  Model& cab = m.Group().At(0, 0, 1.9f);
  cab.Box({1.9f, 1.3f, 1.5f}, kSnow).At(0, 1.3f, 0).Round(0.3f).Brighten(0.3f);
  cab.Box({1.7f, 0.55f, 0.1f}, kDenim).At(0, 1.55f, 0.74f).Round(0.05f);
  const Vec3 low{0, 0.7f, 1.0f}, high{0, 3.2f, -2.4f};
  for (int step = 0; step < 8; ++step) {
    // The half step centres each tread in its eighth of the slope: the first is about 0.86 high
    // and the last about 3.04, just under the platform at 3.2.
    const Vec3 at = Lerp(low, high, (step + 0.5f) / 8);
    m.Box({1.1f, 0.08f, 0.38f}, kSilver).At(at).Round(0.02f);
  }
  m.Rod(low + Vec3(0.6f, 0.9f, 0), high + Vec3(0.6f, 0.9f, 0), 0.05f, kGold).Mirror();
  m.Rod(low + Vec3(0.6f, 0, 0), high + Vec3(0.6f, 0, 0), 0.08f, kGold).Mirror();
  m.Box({1.3f, 0.12f, 0.9f}, kSilver).At(0, 3.2f, -2.6f).Round(0.04f);
  m.Box({0.1f, 1.1f, 0.1f}, kSteel).At(0.6f, 1.8f, -2.3f).Mirror();
  Wheels(m, 0.85f, {1.8f, -1.8f});
}

struct ObstacleLooks {
  Vec3 size;  ///< Of its collider, which stands on the floor.
  std::function<Node&(Node&)> add;
};

// Gives a kind's collider size and the function that builds it. There is no default case, so a
// value outside the listed kinds reaches the throw; a new kind needs its own case here.
ObstacleLooks LooksOf(ObstacleKind kind) {
  switch (kind) {
    case ObstacleKind::Cone:
      return {{0.5f, 0.7f, 0.5f}, [](Node& at) -> Node& { return sets::AddTrafficCone(at); }};
    case ObstacleKind::Barrier:
      return {{2.1f, 1.1f, 0.5f}, [](Node& at) -> Node& { return sets::AddRoadBarrier(at); }};
    case ObstacleKind::BaggageTrain:
      return {{1.5f, 1.9f, 6.5f},
              [](Node& at) -> Node& { return AddModel(at, "BaggageTrain", BaggageTrain); }};
    case ObstacleKind::FuelTruck:
      return {{2.4f, 2.9f, 6.6f}, [](Node& at) -> Node& { return AddModel(at, "FuelTruck", FuelTruck); }};
    case ObstacleKind::StairsTruck:
      return {{2.0f, 3.4f, 5.6f}, [](Node& at) -> Node& { return AddModel(at, "StairsTruck", StairsTruck); }};
  }
  throw std::invalid_argument("no such obstacle");
}

/// A slab painted on the floor, a unit square: the area that it marks.
void Pad(Model& m) { m.Box({1, 0.04f, 1}, kSnow).At(0, 0.02f, 0).Round(0.02f).Brighten(0.4f); }

}  // namespace

// Numbers other than 0 and 1 give the commuter. Each plane has one box for the body and one for
// the wings, so the empty corners between nose and wingtip touch nothing.
Node& AddPlaneModel(Node& plane, int model) {
  Node& node = plane.AddChild(fmt::format("PlaneModel{}", model), {.scale = Vec3(kPlaneScale)});
  switch (model) {
    case 0:
      AddToyAirliner(node, {.color = kRed});
      AddHulls(node, {{{0, 1.25f, -0.2f}, {1.7f, 2.2f, 6.4f}}, {{0, 0.9f, 0}, {6, 0.6f, 1.6f}}});
      break;
    case 1:
      // The 0.66 applies to the airliner alone, on top of the node's 0.8. The hulls sit on the
      // node, so they are measured after the 0.66.
      sets::AddAirliner(node, {.euler = {0, 180, 0}, .scale = Vec3(0.66f)}, kPurple);
      AddHulls(node, {{{0, 1.05f, 0}, {1.4f, 2.1f, 6.6f}}, {{0, 0.8f, -0.3f}, {6.4f, 0.6f, 1.8f}}});
      break;
    default:
      AddModel(node, "Commuter", Commuter);
      AddPropellers(node);
      // The high wing's box starts at 1.6, or 1.28 once scaled. With the wheels on the floor it
      // clears cones, barriers and the pads' triggers, so the body's box is what meets those.
      AddHulls(node, {{{0, 1.25f, 0}, {1.45f, 2.2f, 6.2f}}, {{0, 2.0f, 0.3f}, {7.6f, 0.8f, 1.2f}}});
      break;
  }
  node.SetActive(false);
  return node;
}

Node& AddParked(Node& parent, ObstacleKind kind, const Pose& pose) {
  Node& node = parent.AddChild("Parked", pose);
  LooksOf(kind).add(node);
  return node;
}

Node& AddObstacle(Node& parent, const Obstacle& obstacle) {
  const ObstacleLooks looks = LooksOf(obstacle.kind);
  Node& node = AddParked(parent, obstacle.kind,
                         {.position = obstacle.spot.position, .euler = {0, obstacle.spot.yaw, 0}});
  node.name = "Obstacle";
  node.tag = kObstacleTag;
  auto& box = node.Add<BoxCollider>(looks.size);
  // Half the height, so the box stands on the floor: 1.45 for the fuel truck's 2.9.
  box.center = {0, looks.size.y / 2, 0};
  box.isTrigger = true;
  return node;
}

// The index counts from 0 and also picks the tag, so it must be within kParkAreaTags; the name and
// the painted number count from 1.
MeshRenderer& AddStandPad(Node& parent, int index, const StandArea& area) {
  Node& node = parent.AddChild(fmt::format("ParkArea{}", index + 1),
                               {.position = area.spot.position, .euler = {0, area.spot.yaw, 0}});
  // The scale is put on the paint's own node, not on the pad's, so it stretches neither the number
  // nor the trigger below.
  auto& paint =
      AddModel(node, "StandPad", Pad, {.scale = {area.size.x, 1, area.size.y}}).Require<MeshRenderer>();
  paint.castsShadow = false;
  // Just above the paint's top at 0.04, or the pad would hide it. The shorter side sets the size,
  // so a pad of 2 by 3 gets 1.7.
  Vorn_Helpers::CreateWorldText(node, std::to_string(index + 1),
                                {.localPosition = {0, 0.05f, 0},
                                 .fontSize = std::min(area.size.x, area.size.y) * 0.85f,
                                 .color = kInk});
  node.tag = kParkAreaTags[index];
  auto& box = node.Add<BoxCollider>(Vec3(area.size.x, 1, area.size.y));
  box.center = {0, 0.5f, 0};
  box.isTrigger = true;
  return paint;
}

void LeadInLine(Model& m, const std::vector<Vec3>& points) {
  constexpr float kWidth = 0.2f;
  // Starts at the second point, as each piece joins a point to the one before; fewer than two
  // points paint nothing.
  for (size_t i = 1; i < points.size(); ++i) {
    const Vec3 from = points[i - 1], to = points[i];
    const Vec3 along = to - from;
    // Yaw is measured from +z, hence x before z: a step of (3, 0, 3) gives 45 degrees.
    const float yaw = std::atan2(along.x, along.z) / kDegToRad;
    // Each piece is longer by one width, half of it past either end, so neighbours overlap and
    // leave no notch at a bend. At 0.015 it lies over the apron's own markings and under the pads'
    // tops.
    sets::Patch(m, {kWidth, Length(along) + kWidth}, kYellow)
        .At((from + to) / 2.0f + kUp * 0.015f)
        .Turn(0, yaw, 0);
  }
}

// The parts stack up from the grip at the origin: the handle ends at 0.14, where the lit tube
// begins, and the tip caps the tube at 0.56.
void Wand(Model& m) {
  m.Cylinder(0.045f, 0.14f, kCharcoal).At(0, 0.07f, 0);
  m.Cylinder(0.05f, 0.42f, kOrange).At(0, 0.35f, 0).Brighten(1.5f);
  m.Dome({0.05f, 0.05f, 0.05f}, kYellow).At(0, 0.56f, 0).Brighten(2);
}

}  // namespace kestrow::PlanePark
