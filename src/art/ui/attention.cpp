/*
 * Builds the parts that draw the player's eye: a hand that acts out gestures, lights that turn or
 * pulse, and two emblems for aiming and searching. The hand stores just its move, its reach and a
 * clock. In each update PoseAt works out the whole pose from the time, and Show places glove and
 * ripple by it, so no animation state carries over between frames. The other parts are put
 * together once and left to PlayWhenShown.
 */
#include "art/ui/attention.h"

#include "art/ui/motion.h"
#include "art/ui/plate.h"
#include "engine/frame/time.h"
#include "engine/ui/shape.h"

namespace kestrow::kit {
namespace {

constexpr float kGloveSize = 200;
constexpr float kGloveTilt = 24;
constexpr float kRippleSeconds = 0.5f;
// Where the glove waits between touches, to the right of the touched point and below it.
const Vec2 kHover{26, -34};

struct HandPose {
  float down = 0;         ///< 0 hovers, 1 touches.
  // Negative before the touch. It stays at -1 where no touch is marked, as in Scrub.
  float sinceTouch = -1;  ///< Seconds.
  float slide = 0;        ///< In reaches.
};

HandPose Touch(float time, float from, float to) {
  // A rise that ends at `from` times a fall that starts at `to`, whose edges are given in reverse.
  // Tap comes down from 0.21 to 0.35 s, rests until 0.5 and is up again at 0.64.
  return {SmoothStep(from - 0.14f, from, time) * SmoothStep(to + 0.14f, to, time), time - from};
}

HandPose PoseAt(HandMove move, float seconds) {
  switch (move) {
    case HandMove::Tap: return Touch(Repeat(seconds, 1), 0.35f, 0.5f);
    case HandMove::DoubleTap: {
      const float time = Repeat(seconds, 1.4f);
      // At 0.48 the first touch has just lifted (0.34 + 0.14) and the second is about to come down
      // (0.62 - 0.14), so the glove changes over without a jump.
      return time < 0.48f ? Touch(time, 0.3f, 0.34f) : Touch(time, 0.62f, 0.7f);
    }
    case HandMove::Hold: return Touch(Repeat(seconds, 1.9f), 0.35f, 1.5f);
    case HandMove::Swipe: {
      const float time = Repeat(seconds, 1.7f);
      HandPose pose = Touch(time, 0.25f, 1.1f);
      // Slides out from 0.35 to 1 s, while the finger is down, and back from 1.3 to 1.7. The glove
      // has lifted by 1.24, so the way back never looks like a second swipe.
      pose.slide = SmoothStep(0.35f, 1, time) * SmoothStep(1.7f, 1.3f, time);
      return pose;
    }
    // The sine repeats by itself, every 2 seconds, so the time needs no wrapping.
    case HandMove::Scrub: return {.down = 1, .slide = std::sin(seconds * kPi)};
  }
  return {};
}

Image& AddLight(Node& parent, std::string name, const Placement& placement, Sprite sprite, Color color,
                Move move) {
  Image& image = AddIcon(parent, std::move(name), placement, std::move(sprite));
  image.color = color;
  image.keepAspect = false;
  image.GetNode().Add<PlayWhenShown>(std::move(move));
  return image;
}

}  // namespace

// Poses at once, so that no frame shows the old move. Show uses the parts that OnAttach makes, so
// the component must be attached first.
void PointingHand::Play(HandMove move, Vec2 reach) {
  move_ = move;
  reach_ = reach;
  seconds_ = 0;
  Show();
}

void PointingHand::OnAttach() {
  ripple_ = AddShape(
      GetNode(), "Ripple", {.size = {190, 190}},
      {.fill = kWhite.WithAlpha(0.3f), .radius = kFullyRound, .outline = 10, .outlineColor = kWhite});
  // With the fingertip as pivot, the tilt and scale set in Show leave the tip on its spot.
  glove_ = AddIcon(GetNode(), "Glove", {.size = Vec2(kGloveSize), .pivot = kFingertip}, Icon::Hand).GetNode();
}

void PointingHand::OnUpdate() {
  // Unscaled, so the hand goes on showing the move while game time is slowed or stopped.
  seconds_ += Time::UnscaledDelta();
  Show();
}

void PointingHand::Show() {
  const HandPose pose = PoseAt(move_, seconds_);
  const Vec2 tip = reach_ * pose.slide;
  // Hovering, the glove is tilted by 24 degrees at full size; touching, by 32 degrees at 0.88 of
  // it.
  glove_->SetLocalPose(
      {{tip + kHover * (1 - pose.down), 0}, {0, 0, kGloveTilt + 8 * pose.down}, Vec3(1 - 0.12f * pose.down)});
  // A quarter of a second after the touch this is 0.5, and the ripple is half faded.
  const float spread = InverseLerp(0, kRippleSeconds, pose.sinceTouch);
  ripple_->GetNode().SetLocalPosition({tip, 0}).SetLocalScale(Eased(Ease::OutCubic, spread));
  ripple_->color.a = 1 - spread;
}

PointingHand& AddHand(Node& parent, const Placement& placement, HandMove move, Vec2 reach) {
  auto& hand = AddElement<PointingHand>(parent, "Hand", placement);
  hand.Play(move, reach);
  return hand;
}

Image& AddSunburst(Node& parent, const Placement& placement, Color color) {
  return AddLight(parent, "Sunburst", placement, SunburstSprite(), color, Spin);
}

Image& AddGlow(Node& parent, const Placement& placement, Color color) {
  return AddLight(parent, "Glow", placement, GlowSprite(), color, Pulse);
}

Node& AddSight(Node& parent, std::string name, Vec2 at) {
  const auto ring = [](float width, Color color) {
    return BoxStyle{.fill = kClear, .radius = kFullyRound, .outline = width, .outlineColor = color};
  };
  Node& sight = AddRect(parent, std::move(name), {.at = at, .size = {150, 150}});
  // Wider than the ring and reaching 5 units further out, this gives the white a dark border.
  AddShape(sight, "Edge", Stretched(-5), ring(21, palette::kInk));
  AddShape(sight, "Ring", Stretched(), ring(11, kWhite));
  const BoxStyle tick = Capsule(palette::kGold, 5);
  AddShape(sight, "Dot", {.size = {26, 26}}, tick);
  // Each tick spans 41 to 99 units from the middle, so it crosses the ring and juts out 24 beyond
  // its edge at 75.
  for (const float way : {-70.0f, 70.0f}) {
    AddShape(sight, "Tick", {.at = {way, 0}, .size = {58, 22}}, tick);
    AddShape(sight, "Tick", {.at = {0, way}, .size = {22, 58}}, tick);
  }
  sight.Add<PlayWhenShown>(Pulse);
  return sight;
}

Node& AddMagnifier(Node& parent, std::string name, Vec2 at) {
  Node& glass = AddRect(parent, std::move(name), {.at = at, .size = {150, 150}});
  // The turn lets grip and collar be laid out upright: up in this node points back to the lens,
  // which is why the collar sits at 58.
  Node& handle = AddRect(glass, "Handle", {.at = {100, -100}}).SetLocalEuler({0, 0, 45});
  AddShape(handle, "Grip", {.at = {0, 0}, .size = {50, 110}}, Capsule(palette::kCocoa));
  AddShape(handle, "Collar", {.at = {0, 58}, .size = {40, 34}}, {.fill = palette::kSteel, .radius = 8});
  AddShape(glass, "Glass", Stretched(), {.fill = palette::kSky.WithAlpha(0.28f), .radius = kFullyRound});
  AddShape(glass, "Shine", {.at = {-30, 30}, .size = {38, 22}}, Capsule(kWhite.WithAlpha(0.8f), 0))
      .GetNode()
      .SetLocalEuler({0, 0, 45});
  AddShape(glass, "Edge", Stretched(-5),
           {.fill = kClear, .radius = kFullyRound, .outline = 21, .outlineColor = palette::kInk});
  AddShape(glass, "Rim", Stretched(),
           {.fill = kClear, .radius = kFullyRound, .outline = 13, .outlineColor = palette::kGold});
  glass.Add<PlayWhenShown>(Pulse);
  return glass;
}

}  // namespace kestrow::kit
