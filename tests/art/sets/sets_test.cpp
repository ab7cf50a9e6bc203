/*
 * Builds set pieces under the fixture's root and measures the meshes that come out: their size,
 * their far copies and the way they follow a seed. The last test draws whole places through a
 * camera and reads the renderer's counts, so it runs on the drawing fixture instead of the plain
 * engine one.
 */
#include "art/sets/sets.h"

#include <algorithm>
#include <map>

#include "engine/frame/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "support/drawing_fixture.h"

namespace kestrow::sets {
namespace {

using Sets = EngineFixture;

TEST_F(Sets, EveryKindOfLuggageStandsOnTheFloorAndFitsTheBeltsHood) {
  for (int i = 0; i < kLuggageKindCount; ++i) {
    const auto kind = static_cast<LuggageKind>(i);
    SCOPED_TRACE(NameOf(kind));
    const Bounds bounds = AddLuggage(root, {}, {kind}).Require<MeshRenderer>().mesh->ComputeBounds();
    EXPECT_NEAR(bounds.min.y, 0, 0.02f);
    EXPECT_LE(bounds.Size().x, 0.95f);
    EXPECT_LE(bounds.max.y, 0.9f);
    EXPECT_LE(bounds.Size().z, 0.6f);
    // The name must lead back to the same kind, so two kinds may not share a name.
    EXPECT_EQ(LuggageKindNamed(NameOf(kind)), kind);
  }
  EXPECT_THROW(LuggageKindNamed("piano"), std::invalid_argument);
}

TEST_F(Sets, ABeltInAMergedSetCarriesItsTreadAtItsSpeedAndStops) {
  ConveyorBelt& belt = AddConveyorBelt(root, {}, {.length = 4, .speed = 0.5f});
  MergeStatic(root);
  const auto& corners = belt.surface->mesh->vertices;
  const float treadsPerUnit = (corners[1].uv.y - corners[0].uv.y) / 4;
  // The tread moves by lowering the slot's offset from 1, so 1 - offset is the number of treads
  // passed, and dividing by treads per unit gives the distance: 0.5 units a second for 0.5 s is
  // 0.25.
  const auto travelled = [&] { return (1 - belt.surface->Slot(0).uvOffset.y) / treadsPerUnit; };
  RunSeconds(0.5f);
  EXPECT_NEAR(travelled(), 0.25f, 0.01f);
  belt.speed = 0;
  RunSeconds(0.5f);
  EXPECT_NEAR(travelled(), 0.25f, 0.01f);
}

TEST_F(Sets, ARowOfBuildingsFollowsItsSeed) {
  const auto meshesOf = [&](int seed) {
    std::vector<SharedMesh> meshes;
    for (Node* lot : AddBuildingRow(root, {}, {.lots = 8, .seed = seed}).Children())
      meshes.push_back(lot->Require<MeshRenderer>().mesh);
    return meshes;
  };
  // Meshes are compared by identity, not by content: the same seed has to yield the very same
  // shared meshes again.
  EXPECT_EQ(meshesOf(1), meshesOf(1));
  EXPECT_NE(meshesOf(1), meshesOf(2));
}

TEST_F(Sets, AStreetsFurnitureBuildingsAndTreesHaveFarCopiesInFewerTrianglesOfTheirOwnSlots) {
  AddStreet(root, {}, {.length = 72, .seed = 3});
  std::map<std::string, int> copied;
  for (MeshRenderer* piece : root.FindAll<MeshRenderer>()) {
    if (!piece->FarCopy()) continue;
    SCOPED_TRACE(piece->GetNode().name);
    const Mesh &whole = *piece->mesh, &far = *piece->FarCopy();
    EXPECT_LT(far.triangles.size(), whole.triangles.size());
    EXPECT_GT(far.triangles.size(), 0u);
    const std::vector<std::uint32_t> slots = whole.Slots();
    // A far copy may drop slots of the whole mesh but may not bring in new ones, for which the
    // piece would have no material of its own.
    for (const std::uint32_t slot : far.Slots()) EXPECT_NE(std::ranges::find(slots, slot), slots.end());
    EXPECT_FLOAT_EQ(piece->FarBelow(), kSeenFar);
    ++copied[piece->GetNode().name];
  }
  // Pieces without a far copy are skipped above, so these counts prove that the loop did check
  // each of these kinds.
  for (const char* kind : {"Building", "Tree", "StreetLamp", "TrafficLight", "Hydrant", "Bin", "Bench"})
    EXPECT_GT(copied[kind], 0) << kind;
}

using Places = DrawingFixture;

// What is left of a scene's 150 draws and 50,000 triangles belongs to its figures and its HUD.
TEST_F(Places, EachLeavesHalfOfAFramesBudgetToItsLevel) {
  const std::pair<const char*, NodeTemplate> places[] = {
      {"hall", [](Node& set) { AddAirportHall(set); }},
      {"square", [](Node& set) { AddStationSquare(set); }},
      {"room", [](Node& set) { AddStationRoom(set); }},
      {"street", [](Node& set) {
         AddStreet(set, {.position = {0, 0, -100}}, {.length = 400});
       }}};
  Screen::SetWindowPixels(54, 96);
  SetHaze(root.AddChild("Camera", {.position = {0, 3, -6}, .euler = {10, 0, 0}}).Add<Camera>(), 80);
  for (const auto& [name, build] : places) {
    Node& set = root.Spawn(name, build);
    MergeStatic(set);
    DrawFrame();
    EXPECT_LE(Renderer::Current().Stats().draws, 70) << name;
    EXPECT_LE(Renderer::Current().Stats().triangles, 24000) << name;
    // The set has to go before the next one is spawned, or its draws and triangles would count
    // against the next place.
    set.DestroyNow();
  }
}

}  // namespace
}  // namespace kestrow::sets
