/*
 * Models the ornamental frames that go round avatars and draws each as a picture.
 * AvatarFramePicture picks a function from kFrames by index; FrameMesh runs it on an empty model,
 * once at full detail and once with fewer cuts for the ink behind it. The frame functions lay
 * mouldings along the path given by OnRim and put ornaments on them with Emblem, Gem and Fan.
 * Depth decides what covers what: fans lie behind the rim, emblems at 0.1 and gems at 0.17 in
 * front of it.
 */
#include <fmt/core.h>

#include "art/model/model.h"
#include "art/profile/avatars.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_picture.h"

namespace kestrow {
namespace {

using namespace palette;

// A frame is modelled round an avatar one unit wide, facing +z.
constexpr float kEdge = 0.52f;
// Follows from the rim's shape: 0.3 for the core plus 0.22 * cos 45 gives 0.456. It has to change
// along with kEdge or kAvatarCorner.
constexpr float kCorner = 0.455f;  // Both coordinates of the middle of a corner.
/// Pictures of frames are seen large, on the profile page.
constexpr float kDetail = 2;
/// Of the cuts round the frame's copies that ink its edge.
constexpr float kInkShare = 0.75f;

/// Round the rounded square: each quarter of `turn` is a corner and the side after it, at an even pace.
Vec3 OnRim(float turn, float outwards = 0) {
  // A corner arc is about 0.35 long and a side 0.6, so the corner takes a little over a third of
  // the quarter; 0.375 keeps the pace nearly even.
  constexpr float kCore = 0.5f - kAvatarCorner, kCornerShare = 0.375f;
  const float quarter = std::floor(turn * 4), along = turn * 4 - quarter;
  // The angle grows during the corner and then rests at 90 degrees while the centre slides along
  // the side, which needs InverseLerp to stop at 0 and 1. A quarter begins at (0.52, 0.3), leaves
  // the corner at (0.3, 0.52) and ends at (-0.3, 0.52), where the next one, turned by 90 degrees,
  // begins.
  const float angle = InverseLerp(0, kCornerShare, along) * kPi / 2;
  const Vec3 center{Lerp(kCore, -kCore, InverseLerp(kCornerShare, 1, along)), kCore, 0};
  return AngleAxis(90 * quarter, kForward) *
         (center + Vec3(std::cos(angle), std::sin(angle), 0) * (kEdge - kCore + outwards));
}

/// A rounded moulding over a stretch of the rim.
void Moulding(Model& m, float halfWidth, Color color, float outwards = 0, Vec2 stretch = {0, 1}) {
  const auto pointAt = [=](float u, float v) {
    // `v` crosses the moulding from its inner edge to its outer one, and the sine raises the
    // middle by 0.7 of the half width. The back is left open.
    const Vec3 point = OnRim(Lerp(stretch.x, stretch.y, u), outwards - halfWidth * std::cos(v * kPi));
    return point + kForward * (halfWidth * 0.7f * std::sin(v * kPi));
  };
  // Cuts are in proportion to the stretch: 96 for the whole rim, 3 for one of the 32 pieces of
  // WarningTape. Rounding up leaves at least one for a short stretch.
  m.Sheet(CeilToInt(96 * (stretch.y - stretch.x)), 8, pointAt, color);
}

void Rim(Model& m, Color color, Color lining) {
  Moulding(m, 0.058f, color, 0.008f);
  // The lining reaches from -0.062 to -0.028, so it overhangs the inner edge of the main moulding,
  // at -0.05, and covers the seam with the avatar.
  Moulding(m.Group().At(0, 0, 0.02f), 0.017f, lining, -0.045f);
}

/// In front of the rim.
Model& Emblem(Model& m, const Outline& outline, Color color, Vec2 at) {
  return m.Extrude(RoundCorners(outline, 0.025f), 0.06f, color).Round(0.018f).At(Vec3(at, 0.1f));
}

Model& Gem(Model& m, float radius, Color color, Vec2 at) {
  return m.Cylinder(radius, radius * 0.6f, color)
      .Taper(radius * 0.5f)
      .Round(0)
      .Sides(6)
      .Aim(kForward)
      .At(Vec3(at, 0.17f));
}

/// Leaves, feathers or flames that spread from behind the rim on both sides.
void Fan(Model& m, const Outline& blade, Color color, Vec2 root, Vec2 angles, int count) {
  for (int i = 0; i < count; ++i) {
    // `count` must be at least 2, or this divides zero by zero. From first to last the blades get
    // darker, shrink to 0.7, and move down and back, so each lies behind the one before.
    const float t = i / (count - 1.0f);
    m.Extrude(blade, 0.04f, Darker(color, 0.14f * t))
        .Round(0.014f)
        .Scale(1 - 0.3f * t)
        .Turn(0, 0, Lerp(angles.x, angles.y, t))
        .At(root.x, root.y - 0.2f * t, -0.05f - 0.1f * t)
        .Mirror();
  }
}

Outline Blade(float length, float width) {
  // The root is at the origin, so turning a blade swings it about its root.
  return RoundCorners({{0, 0}, {width / 2, length * 0.6f}, {0, length}, {-width / 2, length * 0.6f}},
                      width * 0.45f);
}

void Plain(Model& m) { Rim(m, kBlue, kPaper); }

void Riveted(Model& m) {
  Rim(m, kGreen, kDeepGreen);
  m.Ball(0.042f, kPaper).At(kCorner, kCorner, 0.04f).Around(4, kForward);
  m.Ball(0.028f, kPaper).At(0, kEdge + 0.008f, 0.04f).Around(4, kForward);
}

void WarningTape(Model& m) {
  // An even number of pieces lets the two colours alternate across the join as well.
  for (int i = 0; i < 32; ++i) Moulding(m, 0.064f, i % 2 ? kCharcoal : kYellow, 0, Vec2(i, i + 1) / 32.0f);
}

void Hearts(Model& m) {
  Rim(m, kPink, kSnow);
  for (float turn : {0, 180}) {
    Model& corner = m.Group().Turn(0, 0, turn);
    // The group's half turn would stand the second heart on its head; adding `turn` again makes a
    // full circle, so both hearts lean by the same -18 degrees.
    Emblem(corner, HeartOutline(0.3f), kRed, {kCorner + 0.02f, kCorner + 0.02f}).Turn(0, 0, turn - 18);
    Emblem(corner, HeartOutline(0.16f), kMagenta, {0.22f, 0.55f}).Turn(0, 0, turn + 12);
  }
}

void Rope(Model& m) {
  Moulding(m, 0.05f, kBrown);
  for (int i = 0; i < 36; ++i) {
    // Each strand runs from the inner side to the outer one over 0.9 of a step, which gives the
    // slant of a twist. The brown moulding shows in the gaps.
    const Vec3 from = OnRim(i / 36.0f, -0.022f), to = OnRim((i + 0.9f) / 36, 0.03f);
    m.Capsule(from, to, 0.037f, i % 2 ? kKhaki : kTan).At(0, 0, 0.02f);
  }
  Model& star = Emblem(m, StarOutline(0.18f), kGold, {0, -0.55f});
  star.Ball(0.026f, kGold).At(0, 0.16f, 0).Around(5, kForward);
}

void LightBar(Model& m) {
  Rim(m, kDeepBlue, kSnow);
  m.Box({0.66f, 0.07f, 0.1f}, kSilver).At(0, 0.5f, 0.1f);
  for (float side : {-1, 1}) {
    Model& lamp =
        m.Box({0.28f, 0.15f, 0.14f}, side > 0 ? kRed : kSky).Round(0.06f).At(0.16f * side, 0.595f, 0.1f);
    lamp.Capsule({0, 0.03f, 0.065f}, {0.08f, 0.03f, 0.065f}, 0.014f, kSnow);
  }
  for (float x : {-0.16f, 0.0f, 0.16f}) Emblem(m, StarOutline(0.085f), kGold, {x, -0.53f});
}

void SilverShield(Model& m) {
  Rim(m, kMist, kBlue);
  for (float x : {0.16f, 0.28f, 0.4f}) {
    // Leaves further from the middle sit higher and turn further, to follow a curved stem: at x =
    // 0.4 they are 0.064 up and turned by 32 degrees.
    for (float tilt : {-62, -118})
      Emblem(m, Blade(0.2f, 0.11f), kGreen, {x - 0.08f, -0.54f + x * x * 0.4f})
          .Turn(0, 0, tilt + x * 80)
          .Mirror();
  }
  // The second At replaces the depth of 0.1 from Emblem, to bring the shield in front of the
  // leaves.
  Model& shield = Emblem(m, ShieldOutline(0.28f, 0.32f), kBlue, {0, -0.53f}).At(0, -0.53f, 0.2f);
  Emblem(shield, StarOutline(0.1f), kSnow, {0, 0.01f});
  Gem(m, 0.07f, kSky, {kCorner, kCorner}).Mirror();
}

void Ice(Model& m) {
  Rim(m, kCyan, kSnow);
  Model& corner = m.Group().At(kCorner - 0.03f, kCorner - 0.03f, -0.05f).Around(4, kForward);
  for (int i : {-1, 1, 0}) {
    const float length = i ? 0.27f : 0.36f;
    // -45 degrees points out of the corner; the shorter crystals stand 42 degrees to either side
    // of the long one.
    corner.Lathe({{0.04f, 0}, {0.07f, length * 0.65f}, {0, length}}, i ? kSky : kPaper)
        .Sides(4)
        .Turn(0, 0, 42.0f * i - 45);
  }
  Model& flake = Emblem(m, StarOutline(0.15f, 6, 0.42f), kSnow, {0, 0.54f}).Around(2, kForward);
  Gem(flake, 0.045f, kSky, {});
}

void Flames(Model& m) {
  Rim(m, kDeepRed, kGold);
  const Outline flame = RoundCorners(
      {{-0.1f, -0.08f}, {0.1f, -0.08f}, {0.14f, 0.1f}, {0.04f, 0.2f}, {0.05f, 0.34f}, {-0.13f, 0.13f}},
      0.06f);
  for (int i = 0; i < 20; ++i) {
    const Vec3 root = OnRim((i + 0.9f) / 20, 0.02f);
    // Tongues point away from the centre with a lean upwards, as the aim adds 0.3 to the root's
    // height. Odd ones are larger and 0.04 further back, so that neighbours overlap without
    // meeting in one plane.
    Model& tongue = m.Group()
                        .At(root - kForward * (0.1f + 0.04f * (i % 2)))
                        .Aim(root + kUp * 0.3f)
                        .Scale(0.54f + 0.06f * (i % 2));
    tongue.Extrude(flame, 0.02f, i % 2 ? kRed : kOrange);
    // Thicker than the red or orange flame, so the yellow shows through its face.
    tongue.Extrude(flame, 0.04f, kYellow).Scale(0.6f, 0.62f, 1);
  }
  Gem(m, 0.11f, kOrange, {0, -0.53f});
}

void Wings(Model& m) {
  Rim(m, kGold, kCream);
  Fan(m, Blade(0.46f, 0.17f), kSnow, {0.42f, 0.27f}, {-22, -52}, 4);
  // The depth scale, 1.04 for one feather and 0.84 for the other, keeps their overlapping faces
  // out of one plane.
  for (float tilt : {-104, -84})
    Emblem(m, Blade(0.34f, 0.13f), kSnow, {0.03f, -0.54f}).Turn(0, 0, tilt).Scale(1, 1, -tilt / 100).Mirror();
  Emblem(m, StarOutline(0.19f), kOrange, {0, 0.54f});
  Emblem(m, StarOutline(0.1f), kSnow, {0.25f, 0.55f}).Mirror();
  Gem(m, 0.11f, kBlue, {0, -0.53f});
}

void Royal(Model& m) {
  Rim(m, kPurple, kGold);
  Moulding(m, 0.026f, kGold, 0.072f);
  Model& crown = Emblem(
      m,
      {{-0.22f, 0}, {0.22f, 0}, {0.29f, 0.22f}, {0.12f, 0.12f}, {0, 0.25f}, {-0.12f, 0.12f}, {-0.29f, 0.22f}},
      kGold, {0, 0.45f});
  crown.Ball(0.036f, kSnow).At(-0.275f, 0.215f, 0.02f).Repeat(3, {0.275f, 0, 0});
  Gem(crown, 0.055f, kRed, {0, 0.08f});
  Emblem(m, StarOutline(0.15f, 4, 0.62f), kGold, Vec2(kCorner + 0.03f)).Turn(0, 0, 45).Around(4, kForward);
  Gem(m, 0.062f, kCyan, Vec2(kCorner + 0.03f)).Around(4, kForward);
  Emblem(m, {{0, -0.08f}, {0.34f, -0.1f}, {0.28f, 0}, {0.34f, 0.08f}, {0, 0.06f}}, kRed, {0, -0.54f})
      .Mirror();
  Gem(m, 0.115f, kGold, {0, -0.54f});
  // At replaces the place given by Gem, to set this stone in front of the gold one.
  Gem(m, 0.075f, kGreen, {}).At(0, -0.54f, 0.24f);
}

/// Flat copies behind it, shifted every way, give an even line round even the sharpest point. Only their
/// outer edge shows, which copies with fewer cuts draw just as well: eleven full ones gave a frame's
/// picture up to 150,000 triangles, more than software GL places in a whole frame of a level.
void AddInkRim(Node& frame, SharedMesh coarse) {
  const Material ink{.color = kBlack, .shading = Shading::Unlit, .glow = kInk};
  // The arc stops at 330 because 360 would repeat the copy at 0. Half a unit back, even a copy's
  // foremost gem, near 0.24, stays behind the rearmost blades.
  for (Vec2 shift : surfaces::Arc({}, 0.02f, 0, 330, 11))
    frame.AddChild("Ink", {.position = Vec3(shift, -0.5f)}).Add<MeshRenderer>(coarse, ink);
}

SharedMesh FrameMesh(void (*frame)(Model&), float share) {
  Model model;
  frame(model.Detail(kDetail).Thin(share));
  return Share(model.Build());
}

// The order sets the index that callers use. With fewer entries than kAvatarFrameCount the rest
// would be null pointers.
constexpr std::array<void (*)(Model&), kAvatarFrameCount> kFrames{
    Plain, Riveted, WarningTape, Hearts, Rope, LightBar, SilverShield, Ice, Flames, Wings, Royal};

}  // namespace

Sprite AvatarFramePicture(int index) {
  // `at` runs while the lambda is made, so a bad index throws before any drawing starts.
  const auto build = [frame = kFrames.at(index)](Node& root) {
    Node& shown = root.AddChild("Frame").Add<MeshRenderer>(FrameMesh(frame, 1)).GetNode();
    AddInkRim(shown, FrameMesh(frame, kInkShare));
  };
  return PictureOf(fmt::format("avatar frame {}", index), build,
                   {.width = 384,
                    .height = 384,
                    .yaw = 0,
                    .pitch = 0,
                    .fieldOfView = 0,
                    .focus = PictureFocus{{}, kAvatarFrameScale},
                    .lighting = {.toSun = Normalized(Vec3(-0.4f, 0.65f, -0.65f)), .shadowReach = 0}});
}

}  // namespace kestrow
