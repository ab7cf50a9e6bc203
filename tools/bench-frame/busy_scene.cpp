/*
 * Builds a fixed load of figures, routines and plain nodes for timing a frame, with tweens added
 * on top in the busy variant. The scenery leaves room in its node count for the tween targets that
 * may follow.
 */
#include "bench-frame/busy_scene.h"

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/tween/tweens.h"

namespace kestrow {
namespace {

constexpr int kNodes = 5000;
constexpr int kTweens = 500;
constexpr int kRoutines = 200;
constexpr int kFigures = 150;
constexpr int kBones = 20;
constexpr int kBonesPerLimb = 4;

std::string BoneName(int bone) { return fmt::format("Bone{}", bone); }

Clip RandomLoop() {
  // The first bone ends where it began, so this track does not jump when the loop restarts.
  Clip clip{.loop = true, .tracks = {Track::Move(BoneName(0), {{0, {}}, {0.5f, kUp}, {1, {}}})}};
  for (int bone = 0; bone < kBones; ++bone) {
    std::vector<Keyframe<Vec3>> keys;
    for (int key = 0; key <= 5; ++key) keys.push_back({key / 5.0f, Random().InsideUnitSphere() * 60.0f});
    clip.tracks.push_back(Track::Turn(BoneName(bone), keys));
  }
  clip.events = {{0.25f, "Step"}, {0.75f, "Step"}};
  return clip;
}

void AddFigure(Node& figure, const AnimationGraph& graph) {
  Node* parent = nullptr;
  for (int bone = 0; bone < kBones; ++bone) {
    // Every fourth bone starts a new limb at the figure and the others hang from the bone before,
    // so 20 bones make five chains of four. Bone 0 takes the first case, so the null parent is
    // never dereferenced.
    parent = &(bone % kBonesPerLimb == 0 ? figure : *parent).AddChild(BoneName(bone), {.position = kUp});
  }
  Animator& animator = figure.Add<Animator>(graph);
  animator.SetDefaultState("Walk", Random().Value());
  animator.On("Step", [] {});
}

/// Its routine wakes in every frame.
class Spinner : public Component {
  void OnEnable() override { StartRoutine(Spin()); }

  Routine Spin() {
    // The loop has no end of its own, so the co_await is what hands control back to the engine.
    for (float angle = 0;; ++angle) {
      GetNode().SetLocalEuler({0, angle, 0});
      co_await NextFrame();
    }
  }
};

}  // namespace

void BuildScenery(Node& root) {
  const AnimationGraph graph({{"Walk", RandomLoop()}, {"Run", RandomLoop()}},
                             {{.from = "Walk", .to = "Run"}, {.from = "Run", .to = "Walk"}});
  for (int i = 0; i < kFigures; ++i) AddFigure(root.AddChild("Figure"), graph);
  for (int i = 0; i < kRoutines; ++i) root.AddChild("Spinner").Add<Spinner>();
  // Fills up from what is already there: 150 figures of 21 nodes and 200 spinners make 3,350
  // besides the root, and props raise the count to 4,500, leaving 500 for tween targets.
  for (int i = std::ssize(root.Subtree()); i < kNodes - kTweens; ++i) root.AddChild("Prop");
}

void BuildBusyScene(Node& root) {
  constexpr float kBeyondTheRun = 1000;
  BuildScenery(root);
  for (int i = 0; i < kTweens / 2; ++i) {
    tween::Move(root.AddChild("Moving"), {9, 9, 9}, kBeyondTheRun);
    tween::Rotate(root.AddChild("Turning"), {0, 170, 0}, kBeyondTheRun);
  }
}

}  // namespace kestrow
