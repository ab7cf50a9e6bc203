/*
 * Builds a view across a road: a square paved around the pose, the road along x, then a block with
 * the police station in the middle. AddStationSquare works along +z, placing road and far pavement
 * by `farKerb`, and BuildBlock fills a child node whose origin is the line of the fronts.
 */
#include "art/sets/station_square.h"

#include "art/sets/buildings.h"
#include "art/sets/ground.h"
#include "art/sets/plants.h"
#include "art/sets/police_station.h"
#include "art/sets/road.h"
#include "art/sets/sky.h"
#include "art/sets/street_furniture.h"

namespace kestrow::sets {
namespace {

constexpr float kWidth = 60;
constexpr float kRoad = 2 * kLaneWidth;
constexpr float kPavement = 3.5f;
constexpr float kBeyond = 300;

/// `block` stands on the line of the fronts.
void BuildBlock(Node& block) {
  AddGround(block, {.position = {0, 0, kBeyond / 2}}, {.size = {kWidth, kBeyond}});
  AddPoliceStation(block);
  AddFlag(block, {.position = {-3.9f, 5.1f, 0.5f}, .scale = Vec3(0.9f)}, {.height = 2.6f});
  // The kerb lies at z = -kPavement in this node, so the hydrant stands 0.7 in from it; the lamps
  // are placed the same way.
  AddHydrant(block, {.position = {2.6f, 0, 0.7f - kPavement}});
  for (const float way : {-1.0f, 1.0f}) {
    AddBush(block, {.position = {way * 2.9f, 0, -0.6f}}, way < 0 ? palette::kPink : palette::kYellow);
    AddTree(block, {.position = {way * 5.5f, 0, -0.4f}, .euler = {0, way * 40, 0}, .scale = Vec3(1.1f)});
    AddStreetLamp(block, {.position = {way * 7.5f, 0, 0.6f - kPavement}});
    AddBuildingRow(block, {.position = {way * 18, 0, 0}}, {.lots = 4, .seed = way < 0 ? 3 : 8, .gardens = 0});
  }
  AddSkyline(block, {.position = {0, 0, 42}}, {.length = 110, .height = 21, .seed = 5});
  AddClouds(block, {.position = {0, 27, 52}}, {.count = 10, .area = {70, 18, 8}});
}

}  // namespace

Node& AddStationSquare(Node& parent, const Pose& pose, const StationSquareOptions& o) {
  Node& square = parent.AddChild("StationSquare", pose);
  const float farKerb = o.forecourt + kRoad;
  const float depth = o.forecourt + o.behind;
  // The paving covers z from -behind to forecourt. By default the depth is 15 and the centre 3 -
  // 7.5 = -4.5, which gives -12 to 3, where the road begins.
  AddPavement(square, {.position = {0, 0, o.forecourt - depth / 2}, .euler = {0, 90, 0}}, {kWidth, depth});
  AddRoad(square, {.position = {0, 0, farKerb - kRoad / 2}, .euler = {0, 90, 0}}, {.length = kWidth});
  AddPavement(square, {.position = {0, 0, farKerb + kPavement / 2}, .euler = {0, -90, 0}},
              {kWidth, kPavement});
  for (const float way : {-1.0f, 1.0f}) {
    // Starts where the paving ends: centre 180 less half of 300 is 30, half of kWidth.
    AddGround(square, {.position = {way * (kWidth + kBeyond) / 2, 0, 0}}, {.size = {kBeyond, 2 * kBeyond}});
  }
  BuildBlock(square.AddChild("Block", {.position = {0, 0, farKerb + kPavement}}));
  return square;
}

}  // namespace kestrow::sets
