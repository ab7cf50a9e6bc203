/*
 * Builds the scenery of a straight road along +z out of shared set pieces. Road tiles and avenues
 * are put together from many small nodes and handed to MergeStatic as the last step, so whatever
 * belongs to them has to be added before that call. A tile takes its random choices from one
 * generator seeded from its options, passed by reference through the planting helpers. The finish
 * gantry is built apart from them, with a trigger and a text board of its own.
 */
#include "minigames/common/road/road_set.h"

#include "art/model/model.h"
#include "art/model/model_cache.h"
#include "art/model/palette.h"
#include "art/sets/sets.h"
#include "art/ui/kit.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/render/static_merge.h"
#include "engine/ui/canvas.h"
#include "minigames/common/billboard.h"

namespace kestrow {
namespace {

using namespace palette;

constexpr float kVerge = 2.5f;  ///< Grass between the tarmac and the first trees.
constexpr float kLampEvery = 24;
constexpr sets::TreeKind kTrees[] = {sets::TreeKind::Round, sets::TreeKind::Tall, sets::TreeKind::Pine,
                                     sets::TreeKind::Round};

// Walks down one side at random steps instead of drawing a number of trees first. On a tile of 72
// the start of 2 to 8 and the steps of 11 to 17 come to between four and seven trees.
void PlantSide(Node& tile, float side, float kerb, const RoadTileOptions& o, RandomSource& random) {
  for (float z = random.Range(2.0f, 8.0f); z < o.length; z += random.Range(11.0f, 17.0f)) {
    const float x = side * (kerb + kVerge + random.Range(1.0f, 9.0f));
    sets::AddTree(tile, {.position = {x, 0, z}, .euler = {0, random.Range(0.0f, 360.0f), 0}},
                  random.Pick(kTrees));
  }
  // Bushes stand 1.2 beyond the kerb, inside the verge of 2.5, so they stay in front of the
  // nearest tree.
  for (float z = random.Range(0.0f, 6.0f); z < o.length; z += random.Range(8.0f, 13.0f))
    sets::AddBush(tile, {.position = {side * (kerb + 1.2f), 0, z}}, random.Chance(0.5f) ? kPink : kYellow);
}

// One draw of `side` settles both: the billboard goes on that side and the farm on the other, so
// they can't overlap. The billboard keeps 10 units from either end, which needs a tile longer than
// 20.
void FurnishFar(Node& tile, float kerb, const RoadTileOptions& o, RandomSource& random) {
  const float side = random.Chance(0.5f) ? -1.0f : 1.0f;
  if (random.Chance(0.5f)) {
    AddBillboard(tile,
                 {{side * (kerb + kVerge + 3), 0, random.Range(10.0f, o.length - 10)}, {0, side * -20, 0}},
                 {.width = 5, .legs = 3});
  }
  if (random.Chance(0.5f)) return;  // A farm on every other tile or so: far off, but the most triangles.
  sets::AddBuildingRow(tile, {.position = {-side * (kerb + 30), 0, o.length / 2}, .euler = {0, side * 90, 0}},
                       {.lots = 2, .seed = o.seed, .gardens = 0.3f});
}

}  // namespace

// The left side is planted first, then the right, then the far scenery, all from the same
// generator. A draw added or removed anywhere changes what comes after it for every seed.
Node& AddRoadTile(Node& parent, const Pose& pose, const RoadTileOptions& o) {
  Node& tile = parent.AddChild("RoadTile", pose);
  RandomSource random(o.seed);
  const float lanesEdge = o.lanes * sets::kLaneWidth / 2;
  const float kerb = lanesEdge + o.shoulder;
  // Whole stretches are laid from their middles, so a length that is no multiple of a stretch
  // would run out past the tile's end.
  for (float z = 0; z < o.length; z += sets::kStretchLength) {
    sets::AddRoad(tile, {.position = {0, 0, z + sets::kStretchLength / 2}},
                  {.length = sets::kStretchLength, .lanes = o.lanes});
  }
  if (o.shoulder > 0) {
    AddUniqueModel(tile, "Shoulders", [&o, lanesEdge, kerb](Model& m) {
      m.Box({o.shoulder, 0.02f, o.length}, kAsphalt)
          .At(lanesEdge + o.shoulder / 2, 0.005f, o.length / 2)
          .Mirror();
      // The edge line is a little thicker and higher than the shoulder it lies on, so that it
      // shows above the asphalt.
      m.Box({0.18f, 0.025f, o.length}, kSnow).At(kerb - 0.2f, 0.006f, o.length / 2).Mirror();
    });
  }
  for (const float side : {-1.0f, 1.0f}) {
    // With its middle 150 beyond the kerb and a width of 300, the ground begins right at the kerb.
    // It lies 0.01 lower than the road.
    sets::AddGround(tile, {.position = {side * (kerb + 150), -0.01f, o.length / 2}},
                    {.size = {300, o.length}});
    // Starting half a gap in keeps the spacing even across a seam: on a tile of 72 the lamps stand
    // at 12, 36 and 60, and the next tile's first is at 84.
    for (float z = kLampEvery / 2; z < o.length; z += kLampEvery)
      sets::AddStreetLamp(tile, {.position = {side * (kerb + 0.8f), 0, z}, .euler = {0, side * -90, 0}});
    PlantSide(tile, side, kerb, o, random);
  }
  FurnishFar(tile, kerb, o, random);
  MergeStatic(tile);
  return tile;
}

Node& AddAvenue(Node& parent, std::string name, const AvenueOptions& o) {
  Node& avenue = parent.AddChild(std::move(name));
  sets::AddStreet(avenue, {.position = kForward * o.from}, o.street);
  // Halving lanes and pavement together gives half the carriageway plus half the pavement's width,
  // on the side that the sign picks.
  const float beside = static_cast<float>(o.billboardSide) *
                       (static_cast<float>(o.street.lanes) * sets::kLaneWidth + o.street.pavement) / 2;
  // The gap must be above 0 whenever the range isn't empty, as it is what ends the loop. With the
  // default range of 0 to 0 no billboard is added.
  for (float z = o.billboardsFrom; z < o.billboardsTo; z += o.billboardGap)
    AddBillboard(avenue, {.position = {beside, 0, z}}, {.legs = 3});
  MergeStatic(avenue);
  return avenue;
}

void RoadGantry(Model& m, float width, float height) {
  // The posts are 0.7 thick and centred 0.6 outside the road, which leaves 0.25 clear between the
  // road's edge and each post.
  m.Box({0.7f, height, 0.7f}, kSteel).At(width / 2 + 0.6f, height / 2, 0).Mirror();
  m.Box({width + 2.4f, 2.5f, 0.8f}, kSnow).At(0, height, 0).Round(0.3f);
  // Smaller than the white box but 0.1 deeper, so it stands out on both faces and leaves a white
  // border round the green.
  m.Box({width + 1.9f, 2.0f, 0.9f}, kDeepGreen).At(0, height, 0).Round(0.25f);
  // Two rows of squares, the second shifted by one unit, make a chequered line. For a width of 12
  // they start at x -5.5 and -4.5 and go on in steps of 2.
  for (int row = 0; row < 2; ++row) {
    m.Box({1, 0.04f, 1}, kSnow)
        .Round(0)
        .At(0.5f + row - width / 2, 0.02f, row)
        .Repeat(RoundToInt(width / 2), kRight * 2.0f);
  }
}

Node& AddFinishGantry(Node& parent, std::string_view name, const FinishGantryOptions& options) {
  const float width = options.width, height = options.height;
  Node& gantry = AddUniqueModel(parent, name, [=](Model& m) { RoadGantry(m, width, height); },
                                {.position = kForward * options.z});
  gantry.tag = options.tag;
  gantry.Add<BoxCollider>(Vec3(width, 4, 1)).isTrigger = true;
  // At a scale of 0.01 the canvas is 12 by 1.8 units whatever the road's width, so it fits the
  // green panel's height of 2. At z -0.5 it lies just in front of the panel's face at -0.45,
  // towards whoever comes along +z.
  Node& board =
      AddWorldCanvas(gantry, "Board", {1200, 180}, {.position = {0, height, -0.5f}, .scale = Vec3(0.01f)});
  kit::AddText(board, "Words", Stretched(), options.textId, kit::Outlined(options.fontSize));
  return gantry;
}

}  // namespace kestrow
