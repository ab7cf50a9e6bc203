#include "minigames/border/street_patrol/staging/patrol_set.h"

#include <map>

#include "art/clips/acting.h"
#include "art/people/cast.h"
#include "art/sets/sets.h"
#include "engine/render/static_merge.h"
#include "minigames/border/street_patrol/staging/market_props.h"
#include "minigames/border/street_patrol/staging/measures.h"
#include "minigames/common/billboard.h"
#include "minigames/common/walking.h"

namespace kestrow::CopPatrol {
namespace {

constexpr float kBehind = 20, kBeyond = 50;
constexpr float kBay = 13;  ///< From one lamp or tree to the next.
constexpr float kVerge = 6.3f;
constexpr float kShopperGap = 8;

/// Walks up and down the pavement.
class Shopper final : public Component {
 public:
  explicit Shopper(float stroll) : stroll_(stroll) {}

 private:
  void OnStart() override { StartRoutine(Stroll()); }

  Routine Stroll() {
    for (;; stroll_ = -stroll_) {
      co_await WalkTo(GetNode().Get<Figure>(), GetNode().Position() + kForward * stroll_, {.speed = 1.7f});
      co_await Seconds(1.5f);
    }
  }

  float stroll_;
};

/// Shows its front to the middle of the street, turned a little towards whoever comes down it.
Pose Roadside(float x, float z, float towardsOfficer = 0) {
  return TownPose({x, 0, z}, std::copysign(90 - towardsOfficer, x));
}

sets::TreeKind TreesNamed(const std::string& name) {
  using enum sets::TreeKind;
  return std::map<std::string, sets::TreeKind>{{"round", Round}, {"tall", Tall}, {"blossom", Blossom}}.at(
      name);
}

void AddBeside(Node& set, const SuspectRecord& suspect, int number) {
  const Pose pose = Roadside(std::copysign(kVerge, suspect.position.x), suspect.position.z + 1.5f, 25);
  if (suspect.beside == "stall") {
    AddStall(set, pose, number);
  } else if (suspect.beside == "bench") {
    sets::AddBench(set, pose);
  } else if (suspect.beside == "flowers") {
    AddFlowerBed(set, pose);
  } else if (suspect.beside == "bin") {
    sets::AddBin(set, pose);
  } else if (!suspect.beside.empty()) {
    throw std::out_of_range(fmt::format("nothing called \"{}\" can stand beside a suspect", suspect.beside));
  }
}

void FurnishBay(Node& set, Vec3 at, int number, const RoadRecord& road) {
  // An odd count, so that each kind comes to both sides of the street.
  switch (number % 5) {
    case 0:
    case 4: sets::AddTree(set, TownPose(at, 70.0f * number), TreesNamed(road.trees)); break;
    case 1: AddStall(set, Roadside(at.x, at.z, 25), number / 5); break;
    case 2: sets::AddStreetLamp(set, Roadside(at.x * 0.9f, at.z)); break;
    default:
      AddFlowerBed(set, Roadside(at.x, at.z, 75));
      // Only on the right: the camera walks down the left of the street, and passes a board on its own side
      // so close that the screen's edge always cuts it.
      if (at.x > 0) AddBillboard(set, Roadside(at.x * 0.95f, at.z + 0.8f, 75), {.width = 2.4f, .legs = 2});
  }
}

/// Leaves room round each suspect, and for the camera at the end of a chase.
void Furnish(Node& set, const RoadRecord& road, const std::vector<SuspectRecord>& suspects, float end) {
  const Vec3 lastShot{-kVerge, 0, suspects.back().position.z + kLeap + 3};
  const auto isFree = [&](Vec3 at) {
    return Distance(at, lastShot) > 8 && std::ranges::none_of(suspects, [at](const SuspectRecord& suspect) {
             return Distance(at, suspect.position) < 5.2f;
           });
  };
  int furnished = road.seed;
  for (int i = 0; i * kBay / 2 < end; ++i) {
    const Vec3 at{i % 2 ? kVerge : -kVerge, 0, 8 + i * kBay / 2};
    if (isFree(at)) FurnishBay(set, at, furnished++, road);
  }
  for (int i = 0; i < std::ssize(suspects); ++i) AddBeside(set, suspects[i], i + road.seed);
}

void HangBunting(Node& set, float end) {
  for (int i = 1; i * kBay < end; ++i) AddBunting(set, TownPose(kForward * (i * kBay)));
}

void AddShoppers(Node& patrol, int seed, float end) {
  Node& crowd = patrol.AddChild("Shoppers");
  RandomSource random(seed);
  for (int i = 3; i * kShopperGap < end; ++i) {
    const Vec3 at{i % 2 ? kFronts - 1.1f : 1.1f - kFronts, 0, i * kShopperGap};
    Figure& shopper = AddCrowdFigure(crowd, CivilianOutfit(seed + i), TownPose(at));
    shopper.GetNode().Add<Shopper>(random.Range(9.0f, 15.0f));
  }
}

}  // namespace

void BuildSet(Node& patrol, const RoadRecord& road, const std::vector<SuspectRecord>& suspects,
              float farthest) {
  const float end = farthest + kBeyond;
  Node& set = patrol.AddChild("Set");
  sets::AddStreet(set, TownPose(kForward * -kBehind),
                  {.length = (kBehind + end) / kTownScale,
                   .lanes = 1,
                   .seed = road.seed,
                   .crossingEvery = 2,
                   .furnished = false});
  Furnish(set, road, suspects, end - kBay);
  if (road.bunting) HangBunting(set, end - 2 * kBay);
  MergeStatic(set);
  AddShoppers(patrol, road.seed, end - 2 * kBay);
}

}  // namespace kestrow::CopPatrol
