#include "minigames/border/street_patrol/staging/cars/car_set.h"

#include "art/model/model.h"
#include "art/model/model_cache.h"
#include "art/sets/sets.h"
#include "engine/render/static_merge.h"
#include "minigames/border/street_patrol/staging/cars/car_measures.h"
#include "minigames/border/street_patrol/staging/market_props.h"
#include "minigames/common/billboard.h"

namespace kestrow::CopPatrol {
namespace {

using namespace palette;
using CarTicket::Offence;
using CarTicket::ParkedCarRecord;

constexpr float kBehind = 20, kBeyond = 50;
constexpr float kBay = 13;
constexpr float kFarFronts = kCarKerb + 10 + 4 * kTownScale;
constexpr float kShopSide = kFarFronts - 2.2f;  ///< Where the stalls and lamps stand across the road.

/// A round sign on a post: a blue disc in a red ring, struck through on both faces, so that the stroke shows
/// whichever way the sign is seen.
void NoParkingSign(Model& m) {
  m.Cylinder(0.04f, 2.1f, kSteel).At(0, 1.05f, 0);
  Model& face = m.Cylinder(0.34f, 0.03f, kRed).Turn(90, 0, 0).At(0, 2.25f, 0);
  face.Cylinder(0.27f, 0.035f, kBlue).At(0, 0, 0);
  for (const float side : {0.03f, -0.03f})
    face.Box({0.5f, 0.04f, 0.09f}, kRed).Round(0).Turn(0, 45, 0).At(0, side, 0);
}

/// Two yellow lines along the kerb, where nobody may stop.
void YellowLines(Model& m) { m.Box({0.08f, 0.01f, 6}, kYellow).Round(0).At(0.1f, 0, 0).Mirror(); }

/// White bars across both lanes, with a striped beacon on each kerb.
void Zebra(Model& m) {
  for (int bar = 0; bar < 6; ++bar)
    m.Box({1, 0.012f, 2.6f}, kSnow).Round(0).At(-2.5f + bar * 1.0f, 0, 0).Scale(0.55f, 1, 1);
  Model& post = m.Cylinder(0.05f, 1.7f, kInk).At(-3.45f, 0.85f, 1.6f).Mirror();
  post.Ball(0.17f, kOrange).At(0, 0.95f, 0);
}

Pose OnLeftPavement(float z, float x = kCarKerb - 0.7f) { return TownPose({x, 0, z}); }

void ShowOffence(Node& set, const ParkedCarRecord& car) {
  switch (car.offence) {
    case Offence::Hydrant: sets::AddHydrant(set, OnLeftPavement(car.z + 1.2f)); break;
    case Offence::Crossing: AddModel(set, "ParkingZebra", Zebra, TownPose({kCarRoadMiddle, 0, car.z})); break;
    case Offence::NoParking:
      AddModel(set, "NoParkingSign", NoParkingSign, TownPose({kCarKerb - 0.5f, 0, car.z + 2.4f}));
      AddModel(set, "YellowLines", YellowLines, TownPose({kCarKerb + 0.25f, 0, car.z}));
      break;
    case Offence::Kerb:
    case Offence::None: break;
  }
}

/// Lamps and trees on the far pavement, stalls and hoardings among them, and plain fronts on this one.
void Furnish(Node& set, const RoadRecord& road, float end) {
  int number = road.seed;
  for (float z = 8; z < end; z += kBay / 2, ++number) {
    const Pose across = TownPose({kShopSide, 0, z}, 90);
    switch (number % 4) {
      case 0: sets::AddStreetLamp(set, TownPose({kShopSide - 1.5f, 0, z}, 90)); break;
      case 1: AddStall(set, across, number / 4); break;
      case 2: sets::AddTree(set, TownPose({kShopSide - 1, 0, z}, 40.0f * number)); break;
      default: AddBillboard(set, across, {.width = 2.4f, .legs = 2});
    }
    if (number % 3 == 0) sets::AddBin(set, TownPose({-4.2f, 0, z + 3}, 90));
  }
}

}  // namespace

void BuildCarStreet(Node& patrol, const RoadRecord& road, const std::vector<ParkedCarRecord>& cars,
                    float farthest) {
  const float end = farthest + kBeyond;
  Node& set = patrol.AddChild("Set");
  sets::AddStreet(set, TownPose({kCarRoadMiddle, 0, -kBehind}),
                  {.length = (kBehind + end) / kTownScale,
                   .lanes = 2,
                   .seed = road.seed,
                   .crossingEvery = 0,
                   .furnished = false});
  Furnish(set, road, end - kBay);
  for (const ParkedCarRecord& car : cars) ShowOffence(set, car);
  if (road.bunting) {
    // Bunting is cut for the street's people, whose street is narrower.
    constexpr float kWider = (kFarFronts - (kCarKerb - 4 * kTownScale)) / (2 * kFronts);
    for (int i = 1; i * kBay < end - 2 * kBay; ++i) {
      Pose across = TownPose({kCarRoadMiddle, 0, i * kBay});
      across.scale.x *= kWider;
      AddBunting(set, across);
    }
  }
  MergeStatic(set);
}

}  // namespace kestrow::CopPatrol
