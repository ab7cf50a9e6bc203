#include "engine/physics/physics.h"
#include "support/engine_fixture.h"

namespace kestrow {
namespace {

class SurfaceCastTest : public EngineFixture {};

// A page 0.4 wide and 0.6 high standing up and facing -z, leaned back as a document on a slanted desk.
TEST_F(SurfaceCastTest, ARayFindsWhereOnAPageItLandsWhateverThePageStandsIn) {
  Node& page = root.AddChild("Page", {.position = {2, 4, -3}, .euler = {29, 0, 0}});
  auto& paper = page.Add<BoxCollider>(Vec3{0.4f, 0.6f, 0.002f});
  root.AddChild("InFront", {.position = {2, 4, -3.5f}}).Add<BoxCollider>(Vec3{0.1f});
  const Vec3 towards = page.Forward();
  const auto at = [&](Vec3 local) {
    return Physics::RaycastAgainst(paper, {page.ToWorld(local) - towards * 2.0f, towards * 3.0f}, 5);
  };
  const std::optional<CastHit> middle = at({});
  ASSERT_TRUE(middle);
  EXPECT_EQ(middle->collider.Get(), &paper) << "the box in front is not asked";
  EXPECT_NEAR(middle->textureCoord.x, 0.5f, 1e-3f);
  EXPECT_NEAR(middle->textureCoord.y, 0.5f, 1e-3f);
  EXPECT_NEAR(middle->distance, 2 - 0.001f, 1e-3f);

  // Top left as the reader sees it, then bottom right.
  EXPECT_THAT(Vec3(at({-0.19f, 0.28f, 0})->textureCoord, 0), IsNear({0.025f, 0.0333f, 0}));
  EXPECT_THAT(Vec3(at({0.1f, -0.15f, 0})->textureCoord, 0), IsNear({0.75f, 0.75f, 0}));

  EXPECT_FALSE(at({0.3f, 0, 0})) << "beside the page";
  EXPECT_FALSE(Physics::RaycastAgainst(paper, {page.ToWorld({}) - towards * 2.0f, towards}, 1.5f))
      << "short of it";
  EXPECT_FALSE(Physics::RaycastAgainst(paper, {page.ToWorld({}) - towards * 2.0f, -towards}, 5))
      << "away from it";
}

TEST_F(SurfaceCastTest, EachFaceOfABoxShowsTheTextureUprightFromOutside) {
  Node& box = root.AddChild("Box", {.scale = {2, 2, 2}});
  auto& solid = box.Add<BoxCollider>(Vec3{1});
  struct Case {
    Vec3 from;
    Vec3 toward;
    Vec2 expected;
  };
  // Each ray lands a quarter of the way right of and above the middle of the face as a viewer sees it.
  const Case cases[] = {
      {{0.5f, 0.5f, -5}, kForward, {0.75f, 0.25f}},   // front, seen along +z: right is +x
      {{-0.5f, 0.5f, 5}, -kForward, {0.75f, 0.25f}},  // back: right is -x
      {{-5, 0.5f, -0.5f}, kRight, {0.75f, 0.25f}},    // left side: right is -z
      {{5, 0.5f, 0.5f}, -kRight, {0.75f, 0.25f}},     // right side: right is +z
      {{0.5f, 5, 0.5f}, -kUp, {0.75f, 0.25f}},        // top, its top edge towards +z
      {{0.5f, -5, -0.5f}, kUp, {0.75f, 0.25f}},       // bottom, its top edge towards -z
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.toward));
    const std::optional<CastHit> hit = Physics::RaycastAgainst(solid, {c.from, c.toward});
    ASSERT_TRUE(hit);
    EXPECT_THAT(Vec3(hit->textureCoord, 0), IsNear(Vec3(c.expected, 0)));
  }
}

}  // namespace
}  // namespace kestrow
