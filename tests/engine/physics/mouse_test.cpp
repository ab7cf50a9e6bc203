/*
 * Places balls in front of a camera, points at them through their screen positions and compares
 * the mouse messages they get. All balls of a test write to one list, which Heard returns and
 * empties, so each check sees what came since the last one.
 */
#include "engine/physics/listeners.h"
#include "engine/render/camera.h"
#include "support/engine_fixture.h"

namespace kestrow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Tappable : Component, MouseListener {
  explicit Tappable(std::vector<std::string>& heard) : heard(heard) {}

  void OnMouseDown() override {
    // The name is read before the node may be destroyed.
    heard.push_back("down " + GetNode().name);
    if (pops) GetNode().DestroyNow();
  }
  void OnMouseOver() override { heard.push_back("over " + GetNode().name); }
  void OnMouseExit() override { heard.push_back("exit " + GetNode().name); }

  std::vector<std::string>& heard;
  bool pops = false;
};

class MouseTest : public EngineFixture {
 protected:
  Tappable& Ball(const std::string& name, Vec3 position) {
    Node& node = root.AddChild(name, {.position = position});
    node.Add<SphereCollider>();
    return node.Add<Tappable>(heard_);
  }
  Vec2 Over(const Tappable& ball) const { return camera_.WorldToScreen(ball.GetNode().Position()); }
  std::vector<std::string> Heard() { return std::exchange(heard_, {}); }

 private:
  Camera& camera_ = root.AddChild("Camera").Add<Camera>();
  std::vector<std::string> heard_;
};

TEST_F(MouseTest, OnlyTheNearestColliderHearsThePointer) {
  const Tappable& behind = Ball("Behind", {0, 0, 9});
  Ball("Front", {0, 0, 5});
  Tappable& side = Ball("Side", {1, 1, 6});
  // Behind and Front lie on one line from the camera, so pointing at the farther one reaches the
  // nearer.
  Press(Over(behind));
  EXPECT_THAT(Heard(), ElementsAre("down Front", "over Front"));
  MoveTo(Over(side));
  EXPECT_THAT(Heard(), ElementsAre("exit Front", "over Side"));
  Release();
  // Drops whatever the release brought, so the next check starts from an empty list.
  Heard();

  side.pops = true;
  Tap(Over(side));
  // The ball is destroyed by its own "down", so neither "over" nor "exit" may follow in the same
  // tap.
  EXPECT_THAT(Heard(), ElementsAre("down Side"));
}

TEST_F(MouseTest, ASystemOverlayHidesThePointer) {
  const Tappable& ball = Ball("Ball", {0, 0, 5});
  Scenes::Open("Ad", {}, SceneKind::Overlay);
  Tap(Over(ball));
  EXPECT_THAT(Heard(), IsEmpty());
}

}  // namespace
}  // namespace kestrow
