#include "bench-frame/rope_board.h"

#include <fmt/core.h>

#include "engine/physics/collider.h"
#include "engine/physics/listeners.h"
#include "engine/physics/rope.h"

namespace kestrow {
namespace {

constexpr int kRopes = 7;
constexpr int kLinks = 20;
constexpr int kBoardLayer = 3;
constexpr int kRopeLayer = 4;
constexpr float kDragPerFrame = 0.5f;

struct Heard : Component, ContactListener {
  void OnContactEnter(const Contact&) override { ++touches; }
  void OnContactExit(const Contact&) override { --touches; }
  int touches = 0;
};

struct Dragger : Component {
  void OnUpdate() override {
    Vec3 at = GetNode().Position();
    if (std::abs(at.x + step) > 2.5f) step = -step;
    at.x += step;
    GetNode().SetPosition(at);
  }
  float step = kDragPerFrame;
};

}  // namespace

void BuildRopeBoard(Node& root) {
  Node& board = root.AddChild("Board", {.position = {0, -0.5f, 0}});
  board.layer = kBoardLayer;
  board.Add<BoxCollider>(Vec3{8, 1, 6});
  // As in a level: the ropes lie on the board, and only touches between ropes are listened for.
  Physics::SetLayersCollide(kRopeLayer, kBoardLayer, false);
  for (int i = 0; i < kRopes; ++i) {
    const auto slot = [](int index) { return -2.5f + 5.0f * static_cast<float>(index) / (kRopes - 1); };
    // Each end two slots along, the last ones back at the start: every rope crosses two or more others.
    Node& start = root.AddChild(fmt::format("Start{}", i), {.position = {slot(i), 0.05f, 2}});
    Node& end = root.AddChild(fmt::format("Plug{}", i), {.position = {slot((i + 2) % kRopes), 0.05f, -2}});
    if (i == 0) end.Add<Dragger>();
    Node& ropeNode = root.AddChild(fmt::format("Rope{}", i));
    ropeNode.layer = kRopeLayer;
    Rope& rope = ropeNode.Add<Rope>();
    rope.start = start, rope.end = end;
    rope.linkCount = kLinks;
    rope.restsOn = MaskOf(kBoardLayer);
    rope.Regenerate();
    for (int link = 0; link < rope.LinkCount(); ++link) {
      Node& node = rope.Link(link);
      node.Add<Heard>();
      // Each rope lies over those made before it where they cross.
      node.SetPosition(node.Position() + kUp * 0.1f * static_cast<float>(i));
    }
  }
}

}  // namespace kestrow
