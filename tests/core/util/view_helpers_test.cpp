/*
 * Checks helpers that place or colour things for the view: billboards, the cast from a canvas
 * element to the world, camera spots, a pulsing line and a two-coloured flag. The nodes are built
 * under the fixture's root, and results are read from their transforms and colours.
 */
#include "core/persistence/data_model.h"
#include "core/util/view/camera_helpers.h"
#include "core/util/view/renderer_helpers.h"
#include "support/game/platform_fixture.h"

namespace kestrow {
namespace {

using ViewHelpersTest = PlatformFixture;

TEST_F(ViewHelpersTest, BillboardsTakeTheTurnOfTheirCameraAndOutliveIt) {
  Node& drone = root.AddChild("Drone", {.euler = {80, 0, 0}});
  drone.tag = "Drone/Cam";
  // The higher order keeps the drone's camera from being the main one while First exists. The sign
  // follows the main camera; the marker asks for the drone.
  drone.Add<Camera>().order = 1;
  Node& first = root.AddChild("First", {.euler = {10, 20, 30}});
  first.Add<Camera>();
  Node& sign = root.Spawn("Sign", [](Node& node) { node.Add<FaceToCam>(); });
  Node& marker = root.Spawn("Marker", [](Node& node) { node.Add<FaceToCam>().inDrone = true; });
  RunFrames();
  EXPECT_THAT(sign.Euler(), IsNear({10, 20, 30}, 0.01f));
  EXPECT_THAT(marker.Forward(), IsNear(drone.Forward()));
  EXPECT_EQ(MHelper::Camera().Get(), first.Get<Camera>());

  // With the first camera gone the drone's becomes the main one, and the sign must turn to it
  // without holding on to the old.
  first.DestroyNow();
  RunFrames();
  EXPECT_THAT(sign.Forward(), IsNear(drone.Forward()));
  EXPECT_EQ(MHelper::Camera().Get(), drone.Get<Camera>());
}

TEST_F(ViewHelpersTest, AnElementsPlaceIsCastOntoItsOwnPlane) {
  root.AddChild("Eye", {.position = {3, 4, -10}}).Add<Camera>();
  Node& element = root.AddChild("Element", {.position = {540, 960, 0}});
  // The element is at the middle of the screen, so the cast goes straight ahead from the eye and
  // keeps its x and y of (3, 4).
  EXPECT_LT(Distance(MHelper::GetWorldPositionOfCanvasElement(element), {3, 4}), 0.001f);
  // This plane is ten units behind the eye, and the result is the zero vector.
  element.SetPosition({540, 960, -20});
  EXPECT_EQ(MHelper::GetWorldPositionOfCanvasElement(element), Vec2());
}

TEST_F(ViewHelpersTest, OnlyTheSelectedCharactersCameraSpotIsTaken) {
  DataModel::SelectedCharacter = 3;
  // The shifted root tells local from world: local (1, 2, 0) ends at x = 11, world at x = 1, and
  // an unselected character's spot stays at x = 10.
  root.SetPosition({10, 0, 0});
  const std::tuple<int, bool, Vec3> rows[] = {
      {3, true, {11, 2, 0}}, {3, false, {1, 2, 0}}, {4, false, {10, 0, 0}}};
  for (const auto& [character, local, end] : rows) {
    auto& spot = root.AddChild("Camera").Add<CameraPositionByCharacter>();
    spot.targetCharacterId = character;
    spot.useLocalPosition = local;
    spot.cameraPosition = {1, 2, 0};
    RunFrames();
    EXPECT_THAT(spot.GetNode().Position(), IsNear(end));
  }
}

TEST_F(ViewHelpersTest, ALinePulsesBetweenItsAlphasAndKeepsAnOpaqueTip) {
  auto& line = root.Add<LineRenderer>();
  root.Add<LineAnimator>();
  // Sixty frames bring the alpha up to 0.8 and sixty more take it down to 0.2.
  for (const float alpha : {0.8f, 0.2f}) {
    RunFrames(60);
    EXPECT_NEAR(line.startColor.a, alpha, 0.02f);
    EXPECT_EQ(line.endColor.a, 1);
  }
}

TEST_F(ViewHelpersTest, AFlagDrawsItsTwoColoursApartAtEveryShowing) {
  // Built inactive, so that the colours are set before the first showing.
  Node& flag = root.AddChild("Flag").SetActive(false);
  auto& cloth = flag.AddChild("Cloth").Add<MeshRenderer>();
  flag.Add<FlagAutoHandle>().colors = {kBlack, kClear};
  std::set<std::pair<float, float>> seen;
  for (int showing = 0; showing < 40; ++showing) {
    flag.SetActive(true).SetActive(false);
    seen.emplace(cloth.Slot(0).color.a, cloth.Slot(1).color.a);
  }
  // The two slots are drawn independently: with alphas 1 and 0 there are four pairs, including
  // both slots alike.
  EXPECT_EQ(seen.size(), 4u);
}

}  // namespace
}  // namespace kestrow
