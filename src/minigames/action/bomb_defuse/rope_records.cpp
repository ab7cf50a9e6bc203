/*
 * Turns the authored levels into boards ready to lay out: each rope's slots, its plug's first
 * place and a pose for each of its links. Ropes are treated as straight lines between two parallel
 * rows, so whether two cross depends only on the order of their x at either end. The same test
 * serves the reading of a level and the later question of whether the board is untangled. A level
 * is checked before its poses are computed, because the pose code indexes by the listed crossings
 * and divides on the assumption that those ropes do cross.
 */
#include "minigames/action/bomb_defuse/rope_records.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/data/record.h"
#include "engine/math/rotation.h"
#include "minigames/action/bomb_defuse/board_geometry.h"

namespace kestrow::BombDefuseLevel {
namespace {

/// How far along a crossing rope the lift reaches on either side of the crossing, as a share of its length.
constexpr float kLiftReach = 0.14f;
/// Over a rope of the same thickness, with a little air that gravity takes away once the ropes are simulated.
constexpr float kLift = 2.3f * kRopeRadius;

// Kept in the order of `RopeColor`: besides naming a rope's colour, the table sets the order in
// which the loader fills `ropeColors`, which is indexed by the enum's value.
const std::initializer_list<std::pair<std::string_view, RopeColor>> kColorNames{
    {"Red", RopeColor::Red},     {"Orange", RopeColor::Orange}, {"Yellow", RopeColor::Yellow},
    {"Green", RopeColor::Green}, {"Mint", RopeColor::Mint},     {"Cyan", RopeColor::Cyan},
    {"Blue", RopeColor::Blue},   {"Indigo", RopeColor::Indigo}, {"Purple", RopeColor::Purple},
    {"Pink", RopeColor::Pink},   {"Brown", RopeColor::Brown}};

// Must agree with the "Hook" nodes that the board builder places, or the laid-out links would not
// start at the slot.
Vec3 HookOf(const RopeData& data, int startSlot) {
  return {RowX(data.startSlotCount, startSlot), kFaceY + kHookY + kRopeRadius, kStartZ + kHookZ};
}

Vec3 PlugOf(const RopeData& data, int endSlot) {
  return {RowX(data.endSlotCount, endSlot), kPlugSeatedY, kPlugZ};
}

// The offset is that of the "Tip" node under each plug, where the rope's tube ends.
Vec3 TipOf(const RopeData& data, int endSlot) {
  return PlugOf(data, endSlot) + Vec3(0, kPlugTipY, kPlugTipZ);
}

/// Along the rope's straight line, where it crosses the other's; both run from the start row to the end row.
float CrossingAt(const RopeData& data, const RopePlan& rope, const RopePlan& other) {
  const float a0 = HookOf(data, rope.startSlot).x, a1 = TipOf(data, rope.endSlot).x;
  const float b0 = HookOf(data, other.startSlot).x, b1 = TipOf(data, other.endSlot).x;
  // Solves a0 + (a1 - a0)t = b0 + (b1 - b0)t. With a from 0 to 2 and b from 1 to 0, t = 1 / (2 +
  // 1), a third of the way. The divisor is zero for parallel ropes, so call it only for two that
  // cross.
  return (b0 - a0) / ((a1 - a0) - (b1 - b0));
}

bool Cross(float start0, float end0, float start1, float end1) {
  // The gap between the ropes changes sign from one row to the other. A shared x at either end
  // gives 0, which does not count as crossing.
  return (start0 - start1) * (end0 - end1) < 0;
}

RopePlan ReadPlan(const Record& rope) {
  return {.startSlot = rope["start"].Int(),
          .endSlot = rope["end"].Int(),
          .color = rope["color"].Choice<RopeColor>(kColorNames)};
}

void Check(const Record& level, const RopeData& data, const std::vector<RopePlan>& ropes,
           const std::vector<Crossing>& crossings) {
  if (data.ropeCount < 2) level.Fail("a board needs two ropes at least");
  if (data.endSlotCount <= data.ropeCount) level.Fail("a board needs more end slots than ropes");
  // The row is centred on 0, so testing its last slot covers the first as well.
  if (RowX(data.endSlotCount, data.endSlotCount - 1) > kPlugReach) level.Fail("the end slots reach past 2.5");
  std::set<int> starts, ends;
  for (const RopePlan& rope : ropes) {
    if (rope.startSlot < 0 || rope.startSlot >= data.startSlotCount)
      level["ropes"].Fail("a start slot is not shown");
    if (rope.endSlot < 0 || rope.endSlot >= data.endSlotCount)
      level["ropes"].Fail("an end slot is not shown");
    starts.insert(rope.startSlot), ends.insert(rope.endSlot);
  }
  // A set drops duplicates, so fewer entries than ropes means that a slot was used twice.
  if (std::ssize(starts) != data.ropeCount || std::ssize(ends) != data.ropeCount)
    level["ropes"].Fail("two ropes share a slot");
  std::set<std::pair<int, int>> listed;
  for (const Crossing& crossing : crossings) {
    if (crossing.over < 0 || crossing.under < 0 || crossing.over >= data.ropeCount ||
        crossing.under >= data.ropeCount)
      level["over"].Fail("names a rope that there is not");
    // Lower index first, as `CrossingPairs` gives them, so that the two sets can be compared. A
    // rope listed against itself matches no such pair and is refused below.
    listed.insert(std::minmax(crossing.over, crossing.under));
  }
  const std::vector<std::pair<int, int>> crossing = CrossingPairs(data, ropes);
  if (crossing.empty()) level.Fail("the ropes start untangled");
  if (std::set(crossing.begin(), crossing.end()) != listed)
    level["over"].Fail("must say, for each two ropes that cross and for no others, which lies over");
}

RopeData ReadLevel(const Record& level) {
  const std::vector<RopePlan> ropes = level["ropes"].List(ReadPlan);
  const std::vector<Crossing> crossings = level["over"].List([](const Record& pair) {
    return Crossing{pair[0].Int(), pair[1].Int()};
  });
  RopeData data{.defuseTime = level["defuseTime"].Int(),
                .ropeCount = static_cast<int>(ropes.size()),
                .startSlotCount = level["startSlots"].Int(),
                .endSlotCount = level["endSlots"].Int()};
  // `data` needs only its slot counts so far: the row positions used here and for the poses come
  // from them.
  Check(level, data, ropes, crossings);
  const std::vector<std::vector<ETransform>> poses = LinkPosesOf(data, ropes, crossings);
  for (const Crossing& crossing : crossings)
    data.over[std::minmax(crossing.over, crossing.under)] = crossing.over;
  for (std::size_t i = 0; i < ropes.size(); ++i) {
    data.datas.push_back({.startSlotID = ropes[i].startSlot,
                          .startColor = ropes[i].color,
                          .plugEndTransform = {.pos = PlugOf(data, ropes[i].endSlot), .sca = Vec3(1)},
                          .linkPosses = poses[i]});
  }
  return data;
}

}  // namespace

// Centres the row on 0: with a spacing of 1, four slots run from -1.5 to 1.5 and five from -2 to
// 2. An even count needs the half step because no slot sits in the middle.
float RowX(int count, int index, float spacing) {
  const float startX = -spacing * static_cast<float>(count / 2) + (count % 2 == 0 ? spacing / 2 : 0);
  return startX + spacing * static_cast<float>(index);
}

std::vector<std::pair<int, int>> CrossingPairs(const RopeData& data, const std::vector<RopePlan>& ropes) {
  std::vector<std::pair<int, int>> pairs;
  for (int i = 0; i < std::ssize(ropes); ++i) {
    for (int j = i + 1; j < std::ssize(ropes); ++j) {
      if (Cross(HookOf(data, ropes[i].startSlot).x, TipOf(data, ropes[i].endSlot).x,
                HookOf(data, ropes[j].startSlot).x, TipOf(data, ropes[j].endSlot).x))
        pairs.emplace_back(i, j);
    }
  }
  return pairs;
}

bool IsUntangled(const RopeData& data, const std::vector<int>& startSlots, const std::vector<int>& endSlots) {
  std::vector<RopePlan> ropes;
  // The two lists run in parallel, one entry per rope, so `endSlots` must be at least as long as
  // `startSlots`.
  for (std::size_t i = 0; i < startSlots.size(); ++i) ropes.push_back({startSlots[i], endSlots[i]});
  return CrossingPairs(data, ropes).empty();
}

// The rope lies on the face between its ends, rising to meet its slot and its plug, and over each rope that
// it crosses from above it is lifted by a bump as wide as a few links.
std::vector<std::vector<ETransform>> LinkPosesOf(const RopeData& data, const std::vector<RopePlan>& ropes,
                                                 const std::vector<Crossing>& crossings) {
  std::vector<std::vector<ETransform>> poses(ropes.size());
  const float resting = kFaceY + kRopeRadius;
  for (std::size_t i = 0; i < ropes.size(); ++i) {
    const Vec3 from = HookOf(data, ropes[i].startSlot), to = TipOf(data, ropes[i].endSlot);
    std::vector<float> lifts;
    for (const Crossing& crossing : crossings) {
      // Only the upper rope is raised; the lower one keeps its height.
      if (crossing.over == static_cast<int>(i))
        lifts.push_back(CrossingAt(data, ropes[i], ropes[crossing.under]));
    }
    std::vector<Vec3> points;
    for (int j = 0; j < kLinkCount; ++j) {
      // Runs from 0 to 1 inclusive, so the first link sits on the hook and the last on the plug's
      // tip.
      const float t = static_cast<float>(j) / (kLinkCount - 1);
      Vec3 point = LerpUnclamped(from, to, t);
      const float toEnds = std::min(t, 1 - t) / 0.15f;
      // Blends from the end's height to the resting height over the first and last 15% of the
      // rope. At t = 0.06, `toEnds` is 0.4 and the blend 0.352.
      point.y = Lerp(t < 0.5f ? from.y : to.y, resting, SmoothStep(0, 1, toEnds));
      for (const float at : lifts) {
        // 1 at the crossing, falling to 0 at `kLiftReach` away; the smoothing below makes the bump
        // level at its top and foot. Halfway out, at 0.07, it gives half of `kLift`. Bumps that
        // overlap add up.
        const float near = std::max(0.0f, 1 - std::abs(t - at) / kLiftReach);
        point.y += kLift * near * near * (3 - 2 * near);
      }
      points.push_back(point);
    }
    for (int j = 0; j < kLinkCount; ++j) {
      // The last link has no next point, so it keeps the direction of the one before it.
      const Vec3 along = j + 1 < kLinkCount ? points[j + 1] - points[j] : points[j] - points[j - 1];
      poses[i].push_back({.pos = points[j], .rot = ToEuler(FromToRotation(kForward, along)), .sca = Vec3(1)});
    }
  }
  return poses;
}

int EndSlotOf(const RopeData& data, const SingleRopeData& rope) {
  for (int slot = 0; slot < data.endSlotCount; ++slot) {
    // Compared with a tolerance because the position is a computed float; -1 means that no slot
    // matches.
    if (std::abs(RowX(data.endSlotCount, slot) - rope.plugEndTransform.pos.x) < 1e-3f) return slot;
  }
  return -1;
}

std::vector<RopeData> ReadRopeLevels(const Record& file) { return file["levels"].List(ReadLevel); }

BombDefuseRecords LoadBombDefuseRecords() {
  const Record file = Record::Load("levels/bomb_defuse.json");
  BombDefuseRecords records{.levels = ReadRopeLevels(file), .passwords = file["passwords"].Texts()};
  for (const auto& [name, color] : kColorNames) records.ropeColors.push_back(file["colors"][name].Colour());
  for (const std::string& password : records.passwords) {
    if (password.size() < 4 || !std::ranges::all_of(password, [](char c) { return c >= '0' && c <= '9'; }))
      file["passwords"].Fail("\"" + password + "\" is not four digits or more");
  }
  // An empty list passes the loop above untouched, so it is refused separately.
  if (records.passwords.empty()) file["passwords"].Fail("there is no code to type");
  return records;
}

}  // namespace kestrow::BombDefuseLevel
