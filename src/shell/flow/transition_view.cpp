/*
 * Builds the curtain and ties its animation to Transition. One graph drives two values, closed and
 * badge, which the bindings turn into the shutters' positions and the badge's scale. The clips'
 * "Midpoint" and "End" events call back into Transition.
 */
#include "shell/flow/transition_view.h"

#include "art/ui/kit.h"
#include "engine/animation/animator.h"
#include "shell/boot/emblem.h"
#include "shell/flow/transition.h"
#include "shell/layers.h"

namespace kestrow {
namespace {

using namespace palette;

// Together under 0.55 s, when the fail panel announces the home page for the second time.
constexpr float kEnterSeconds = 0.22f;
constexpr float kExitSeconds = 0.28f;

/// Enough to cover half of any screen when tilted.
const Vec2 kShutter{1900, 1360};
constexpr float kTilt = 8;
constexpr float kTapeHeight = 76;

// The stripes are diagonal because x + y sets the phase. At the height of 38 used here, a pair of
// gold and ink repeats every 1.9 * 38 = 72.2 pixels.
Bitmap PaintTape(int width, int height) {
  Bitmap tape(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const float stripe = SmoothStep(-0.08f, 0.08f, std::sin((x + y) * 2 * kPi / (1.9f * height)));
      tape.At(x, y) = ToPixel(y < 3 || y >= height - 3 ? kInk : Lerp(kInk, kGold, stripe));
    }
  }
  return tape;
}

Sprite TapeSprite() {
  static const Sprite sprite = MakeSprite(PaintTape(kShutter.x / 2, kTapeHeight / 2));
  return sprite;
}

/// `side` is 1 for the upper one and -1 for the lower.
RectTransform& AddShutter(Node& parent, float side) {
  const BoxStyle paint{.fill = side > 0 ? kNavy : kBlue, .fillBottom = side > 0 ? kBlue : kNavy};
  // The pivot is the edge where the two meet: the bottom of the upper shutter, the top of the
  // lower. The tape uses the same point, so it lies inside its shutter along that edge.
  const Vec2 seam{0.5f, side > 0 ? 0 : 1};
  Shape& shutter = AddShape(parent, "Shutter", {.size = kShutter, .pivot = seam}, paint);
  const Placement tape{.anchors = {seam}, .size = {kShutter.x, kTapeHeight}, .pivot = seam};
  kit::AddIcon(shutter.GetNode(), "Tape", tape, TapeSprite()).GetNode().SetLocalScale({side, 1, 1});
  return shutter.GetRect();
}

const AnimationGraph& CurtainGraph() {
  // Shut at 0.20 s, with the midpoint at 0.22 s. A start at 0.95 of the clip, about 0.209 s, is
  // thus already covered and still fires the event.
  const Clip enter{.tracks = {Track::Value("closed", {{0, 0}, {kEnterSeconds - 0.02f, 1, Ease::OutQuad}}),
                              Track::Value("badge", {{0.06f, 0}, {kEnterSeconds, 1, Ease::OutBack}})},
                   .events = {{kEnterSeconds, "Midpoint"}}};
  const Clip center{.loop = true,
                    .tracks = {Track::Value("closed", {{0, 1}}),
                               Track::Value("badge", {{0, 1}, {0.4f, 1.06f}, {0.8f, 1}})}};
  const Clip exit{.tracks = {Track::Value("closed", {{0.06f, 1}, {kExitSeconds, 0, Ease::InQuad}}),
                             Track::Value("badge", {{0.04f, 1}, {0.2f, 0, Ease::InBack}})},
                  .events = {{kExitSeconds, "End"}}};
  // "Enter" is left at its end, by one of two ways that IsUnload chooses between. "Center" has no
  // way out here, so it loops until another state is played.
  static const AnimationGraph graph(
      {{.name = "Enter", .clip = enter}, {.name = "Center", .clip = center}, {.name = "Exit", .clip = exit}},
      {{.from = "Enter", .to = "Exit", .when = {When::True("IsUnload")}, .exitTime = 1, .fade = 0},
       {.from = "Enter", .to = "Center", .when = {When::False("IsUnload")}, .exitTime = 1, .fade = 0}});
  return graph;
}

Animator& AddCurtain(Node& canvas) {
  Shape& curtain = AddShape(canvas, "Curtain", Stretched(), {.fill = kClear});
  curtain.blocksTouches = true;
  Node& tilted = AddRect(curtain.GetNode(), "Shutters", {}).SetLocalEuler({0, 0, kTilt});
  const Handle<RectTransform> upper = AddShutter(tilted, 1), lower = AddShutter(tilted, -1);
  const Handle<Node> badge =
      kit::AddIcon(curtain.GetNode(), "Badge", {.size = {640, 640}}, EmblemSprite()).GetNode();

  Animator& animator = curtain.GetNode().Add<Animator>(CurtainGraph());
  // Keeps the curtain moving when game time is slowed or stopped; otherwise its two events would
  // be late or not come, and the transition would hang.
  animator.unscaledTime = true;
  animator.Bind("badge", [badge](float scale) { badge->SetLocalScale(scale); });
  // With closed at 0 the upper shutter stands at 1359 and the lower at -1359. At 1 they stand at
  // -1 and 1, an overlap of 2 units that leaves no gap at the seam.
  animator.Bind("closed", [upper, lower](float closed) {
    upper->SetAnchoredPosition({0, (1 - closed) * kShutter.y - 1});
    lower->SetAnchoredPosition({0, (closed - 1) * kShutter.y + 1});
  });
  return animator;
}

}  // namespace

// levelManager and charSelect are not set here, and the first midpoint may need both.
Transition& BuildTransition(Scene& scene) {
  Node& canvas = AddCanvas(scene, "Transition", layers::kTransition);
  Transition& transition = canvas.Add<Transition>();
  transition.animator = AddCurtain(canvas);
  transition.animator->On("Midpoint", transition, &Transition::OnCenterPointAnimationEvent);
  transition.animator->On("End", transition, &Transition::OnEndPointAnimationEvent);
  transition.animObj = transition.animator->GetNode().SetActive(false);
  return transition;
}

}  // namespace kestrow
