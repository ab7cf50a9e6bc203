/*
 * Hangs unlit, outlined signs in the scene and keeps them bobbing. Each sign is two nodes: a
 * holder, which the caller gets back, and a model below it, which the animation moves. That split
 * lets a holder be placed or scaled without disturbing the bob.
 */
#include "art/props/markers.h"

#include "art/model/model_cache.h"
#include "art/model/palette.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"

namespace kestrow {
namespace {

using namespace palette;

void QuestionMark(Model& m) {
  m.Tube({{-0.24f, 0.2f, 0},
          {-0.12f, 0.4f, 0},
          {0.12f, 0.4f, 0},
          {0.23f, 0.2f, 0},
          {0.04f, 0, 0},
          {0, -0.13f, 0}},
         0.1f, kYellow)
      .Detail(0.4f);
  m.Ball(0.115f, kYellow).At(0, -0.42f, 0).Detail(0.4f);
}

void Arrow(Model& m) {
  // The tip is the origin, so at the bottom of its bob the arrow touches its holder's position.
  m.Extrude({{0, 0},
             {0.6f, 0.65f},
             {0.25f, 0.65f},
             {0.25f, 1.2f},
             {-0.25f, 1.2f},
             {-0.25f, 0.65f},
             {-0.6f, 0.65f}},
            0.25f, kGreen)
      .Round(0.05f);
}

Node& AddBobbing(Node& holder, const char* name, const ModelFunction& make, float bob) {
  auto& renderer = AddModel(holder, name, make).Require<MeshRenderer>();
  renderer.castsShadow = false;
  renderer.Slot(0).shading = Shading::Unlit;
  renderer.outline = {.shown = true, .color = kInk, .width = 6};
  // The track finds the model by `name`, so both must match. The last key repeats the first, which
  // keeps the loop from jumping.
  holder.Add<Animator>(
      Clip{.loop = true, .tracks = {Track::Move(name, {{0, {}}, {0.4f, kUp * bob}, {0.8f, {}}})}});
  return holder;
}

class SwellInReach final : public Component {
 public:
  explicit SwellInReach(float reach) : reach_(reach) {}

 private:
  void OnStart() override { StartRoutine(Watch()); }

  // This runs once: after the swell the routine ends, and the mark stays large when the camera
  // leaves.
  Routine Watch() {
    GetNode().SetLocalScale(0.6f);
    co_await Until([this] {
      return Camera::Main() && Distance(Camera::Main()->GetNode().Position(), GetNode().Position()) < reach_;
    });
    tween::Scale(GetNode(), 1.15f, 0.35f).SetEase(Ease::OutBack);
  }

  float reach_;
};

}  // namespace

Node& AddQuestionMark(Node& parent, Vec3 at, std::optional<float> swellWithin) {
  Node& mark = parent.AddChild("Suspicion", {.position = at}).SetEuler({});
  if (swellWithin) mark.Add<SwellInReach>(*swellWithin);
  return AddBobbing(mark, "QuestionMark", QuestionMark, 0.15f);
}

Node& AddTutorialArrow(Node& parent) {
  return AddBobbing(parent.AddChild("TutorialArrow"), "Arrow", Arrow, 0.45f);
}

}  // namespace kestrow
