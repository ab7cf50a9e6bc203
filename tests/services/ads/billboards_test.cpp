/*
 * Checks when the in-game billboard ads start, which camera they are given and when their
 * placements are switched off. Calls to the billboard service are compared as ordered lists, so
 * consent reaching it before init is part of what is tested.
 */
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "services/ads/gadsme_ads_bootstrap.h"
#include "services/services_fixture.h"

namespace kestrow {
namespace {

using BillboardAds = ServicesFixture;

TEST_F(BillboardAds, StartWithThePlayersConsent) {
  const auto startUpCalls = [&] {
    Start();
    RunFrames();
    return Calls("billboards");
  };
  DataModel::IsUserRemoveAdConsent = true;
  root.Add<Camera>();
  EXPECT_THAT(startUpCalls(),
              ElementsAre("consent(value=false)", "camera(value='Root')", "volume(value=0f)", "init"));
  Restart();
  // With a consent record on the device, its two values go out in place of the plain consent flag.
  Choose("billboards", R"({"gdpr_applies": 1, "consent_string": "CPX"})");
  EXPECT_THAT(startUpCalls(), ElementsAre("gdpr_applies(value=true)", "consent_string(value='CPX')",
                                          "camera(value='Root')", "volume(value=0f)", "init"));
  Restart();
  DataModel::IsAdActive = false;
  EXPECT_THAT(startUpCalls(), IsEmpty());
}

TEST_F(BillboardAds, FollowTheLevelsCameraAndRepairItsPlacements) {
  root.AddChild("Home").Add<Camera>().order = -1;
  Boot();
  Node& level = root.AddChild("Level");
  Node& board = level.AddChild("Board");
  board.Add<GadsmePlacement>().clickInteraction = true;
  board.Add<MeshRenderer>();
  GadsmeAdsBootstrap::SetLevelCameraFrom(&level);
  // A disabled camera is used while it is the level's only one; the enabled one added next takes
  // over.
  level.AddChild("Off").Add<Camera>().SetEnabled(false);
  GadsmeAdsBootstrap::SetLevelCameraFrom(&level);
  level.AddChild("On").Add<Camera>();
  GadsmeAdsBootstrap::SetLevelCameraFrom(&level);
  GadsmeAdsBootstrap::ResetToMainCamera();
  EXPECT_THAT(Calls("billboards", "camera"),
              ElementsAre("(value='Home')", "(value='Off')", "(value='On')", "(value='Home')"));
  // Added after Boot without mesh or collider, the board has gained both, and the repeated calls
  // leave just one collider.
  EXPECT_TRUE(board.Require<MeshRenderer>().mesh);
  EXPECT_EQ(board.FindAll<BoxCollider>().size(), 1u);
}

TEST_F(BillboardAds, GoWithinASecondOfAdsBeingSwitchedOffAlsoFromLaterScenes) {
  Node& board = root.AddChild("Board");
  board.Add<GadsmePlacement>();
  Boot();
  DataModel::IAPRemoveAds = true;
  RunSeconds(1);
  EXPECT_FALSE(board.IsActiveSelf());
  Scenes::Register("Street", [](Scene& scene) { scene.AddRoot("Later").Add<GadsmePlacement>(); });
  Scenes::Load("Street");
  RunSeconds(2);
  // Among::All is needed since the node to be found is expected to be inactive.
  EXPECT_FALSE(Scenes::FindNamed("Later", Among::All)->IsActiveSelf());
  EXPECT_THAT(Calls("billboards"), ElementsAre("terminate"));
}

}  // namespace
}  // namespace kestrow
