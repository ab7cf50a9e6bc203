/*
 * Lays out a street along +z from its pose in whole stretches: road pieces first, then clouds, the
 * two sides and the cross streets at the ends. BuildSide works in a frame turned so that z points
 * at the buildings, which lets one set of placements serve both sides. A single RandomSource is
 * passed through the left side and then the right, so the order and number of draws are part of
 * what a seed means. The clouds carry a component that moves them with the main camera.
 */
#include "art/sets/street.h"

#include "art/sets/buildings.h"
#include "art/sets/ground.h"
#include "art/sets/plants.h"
#include "art/sets/road.h"
#include "art/sets/sky.h"
#include "art/sets/street_furniture.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"

namespace kestrow::sets {
namespace {

// The cast rounds down, so a lot width that does not divide 24 would leave the building rows
// shorter than the road.
constexpr int kLotsInStretch = static_cast<int>(kStretchLength / kLotWidth);
constexpr float kCountryside = 300;
constexpr float kCloudDistance = 48;
constexpr TreeKind kStreetTrees[] = {TreeKind::Round, TreeKind::Round, TreeKind::Tall, TreeKind::Blossom};

/// Clouds that stood still would be cut by the far plane as the camera came down the street.
class KeepAhead final : public Component {
  void OnLateUpdate() override {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    Node& node = GetNode();
    const Node &street = *node.Parent(), &eye = camera->GetNode();
    // The clouds change ends only once the camera looks more than 120 degrees away from the
    // street's direction, so a sideways glance keeps them at the +z end. The node has to be a
    // direct child of the street, since its parent supplies the axis and the local space.
    const float way = Dot(eye.Forward(), street.Forward()) < -0.5f ? -1 : 1;
    node.SetLocalPosition(
        {0, node.LocalPosition().y, street.ToLocal(eye.Position()).z + way * kCloudDistance});
  }
};

bool HasCrossing(int stretch, const StreetOptions& o) {
  // With crossingEvery = 3 this holds for stretches 1, 4 and 7, counted from 0. The test for a
  // positive value comes first and keeps 0 away from the remainder.
  return o.crossingEvery > 0 && (stretch + o.crossingEvery - 1) % o.crossingEvery == 0;
}

// A verge is one stretch of one side, seen from the road: x runs along the kerb and z towards the buildings.

void FurnishKerb(Node& verge, bool crossing, RandomSource& random) {
  AddStreetLamp(verge, {.position = {-9, 0, 0.6f}});
  AddTree(verge, {.position = {6, 0, 0.75f}, .euler = {0, random.Range(0.0f, 360.0f), 0}},
          random.Pick(kStreetTrees));
  // A crossing takes the traffic light in place of the hydrant and skips that random draw, so
  // moving a crossing also changes what is drawn after it.
  if (crossing)
    AddTrafficLight(verge, {.position = {2, 0, 0.6f}, .euler = {0, -90, 0}});
  else if (random.Chance(0.6f))
    AddHydrant(verge, {.position = {-2, 0, 0.6f}});
}

/// Things stand where two lots meet, clear of every door.
void FurnishFronts(Node& verge, float pavement, RandomSource& random) {
  // The verge's z points at the buildings, so a stop or bench, both open towards -z, faces the
  // road without being turned.
  if (random.Chance(0.2f))
    AddBusStop(verge, {.position = {-kLotWidth, 0, pavement - 0.8f}});
  else
    AddBench(verge, {.position = {0.3f - kLotWidth, 0, pavement - 0.6f}});
  AddBin(verge, {.position = {0, 0, pavement - 0.5f}});
}

/// `side` stands on the kerb, half way along the street.
void BuildSide(Node& side, int stretches, bool reversed, const StreetOptions& o, RandomSource& random) {
  const float length = stretches * kStretchLength;
  AddBuildingRow(side, {.position = {0, 0, o.pavement}},
                 {.lots = stretches * kLotsInStretch, .seed = random.Range(0, 1 << 20)});
  AddGround(side, {.position = {0, 0, o.pavement + kCountryside / 2}}, {.size = {length, kCountryside}});
  for (int i = 0; i < stretches; ++i) {
    // The right side's x axis runs against the street, so its first verge is the street's last
    // stretch. With 4 stretches, i = 2 there is stretch 1, and both sides agree with the road on
    // where the crossings are.
    const bool crossing = HasCrossing(reversed ? stretches - 1 - i : i, o);
    Node& verge = side.AddChild("Verge", {.position = kRight * ((i + 0.5f) * kStretchLength - length / 2)});
    AddPavement(verge, {.position = {0, 0, o.pavement / 2}, .euler = {0, -90, 0}},
                {kStretchLength, o.pavement, crossing});
    AddSkyline(verge, {.position = {0, 0, o.pavement + 20}},
               {.length = kStretchLength, .height = 20, .seed = random.Range(0, 4)});
    // Furnishing draws from the shared source, so switching it off also changes the later skylines
    // and the right-hand buildings for the same seed.
    if (!o.furnished) continue;
    FurnishKerb(verge, crossing, random);
    FurnishFronts(verge, o.pavement, random);
  }
}

void BuildCrossStreet(Node& end, int seed) {
  // The end node's z points out of the street and starts where its road stops. With lanes 3 wide,
  // the road fills z 0 to 6, the pavement 6 to 9, and the fronts stand at 9.
  constexpr float kRoad = 2 * kLaneWidth, kFronts = kRoad + 3, kLength = 54;
  AddRoad(end, {.position = {0, 0, kRoad / 2}, .euler = {0, 90, 0}}, {.length = 2 * kCountryside});
  AddPavement(end, {.position = {0, 0, (kRoad + kFronts) / 2}, .euler = {0, -90, 0}},
              {kLength, kFronts - kRoad});
  for (const float way : {-1.0f, 1.0f}) {
    // Continues the pavement's strip outwards: centre 177 less half of 300 is 27, half of kLength.
    const Vec3 position{way * (kLength + kCountryside) / 2, 0, (kRoad + kFronts) / 2};
    AddGround(end, {.position = position}, {.size = {kCountryside, kFronts - kRoad}});
  }
  AddGround(end, {.position = {0, 0, kFronts + kCountryside / 2}},
            {.size = {2 * kCountryside, kCountryside}});
  AddBuildingRow(end, {.position = {0, 0, kFronts}},
                 {.lots = RoundToInt(kLength / kLotWidth), .seed = seed, .gardens = 0});
  AddSkyline(end, {.position = {0, 0, kFronts + 18}}, {.length = 90, .height = 22});
}

}  // namespace

Node& AddStreet(Node& parent, const Pose& pose, const StreetOptions& o) {
  Node& street = parent.AddChild("Street", pose);
  RandomSource random(o.seed);
  // A length of 100 becomes 5 stretches, or 120; zero or less still gives one stretch.
  const int stretches = std::max(1, CeilToInt(o.length / kStretchLength));
  const float length = stretches * kStretchLength, kerb = o.lanes * kLaneWidth / 2;
  for (int i = 0; i < stretches; ++i) {
    const float z = (i + 0.5f) * kStretchLength;
    AddRoad(street, {.position = {0, 0, z}}, {kStretchLength, o.lanes, HasCrossing(i, o)});
  }
  AddClouds(street, {.position = {0, 16, 0}}, {.count = 5, .area = {44, 10, 4}, .size = 1, .seed = o.seed})
      .Add<KeepAhead>();
  BuildSide(street.AddChild("Left", {.position = {-kerb, 0, length / 2}, .euler = {0, -90, 0}}), stretches,
            false, o, random);
  BuildSide(street.AddChild("Right", {.position = {kerb, 0, length / 2}, .euler = {0, 90, 0}}), stretches,
            true, o, random);
  if (o.farEnd) BuildCrossStreet(street.AddChild("FarEnd", {.position = {0, 0, length}}), o.seed);
  // Turned half round so that its z leads away from the street, with another seed so that its
  // buildings are not drawn from the far end's.
  BuildCrossStreet(street.AddChild("NearEnd", {.euler = {0, 180, 0}}), o.seed + 1);
  return street;
}

}  // namespace kestrow::sets
