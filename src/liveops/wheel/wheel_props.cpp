/*
 * Builds the wheel from painted shapes and hands its parts to a LuckySpinnerWheel. Slices, spokes
 * and pegs hang under the Face node, which is what the wheel rotates; rim, lights, hub and pin
 * hang under the stand and keep still. The order in which parts are added is their layering, from
 * the legs at the back to the pin in front. The pictures for the pin, the badge and the small
 * wheel are painted once and kept in a shared atlas.
 */
#include "liveops/wheel/wheel_props.h"

#include "art/props/police_tools.h"
#include "art/sound/sound_library.h"
#include "art/ui/icon_painter.h"
#include "art/ui/kit.h"
#include "engine/frame/time.h"
#include "engine/render/sprite_atlas.h"
#include "engine/ui/paint/draw_list.h"
#include "liveops/wheel/wheel_sounds.h"

namespace kestrow {
namespace {

using namespace palette;
using kit::Stencil;

// Equals the sum of the default picks, 4 + 2 + 1 + 1, so a default roll fills each slice once.
constexpr int kSegments = 8;
constexpr float kSliceDegrees = 360.0f / kSegments;
constexpr float kFaceRadius = 400;
constexpr float kRimRadius = 470;
// A multiple of 4, the length of the light pattern, so that the pattern closes round the rim
// without a seam.
constexpr int kBulbs = 24;

/// The tiers lie side by side in a fixed order: four low, two middle, a high one and the jackpot.
constexpr std::array<Color, kSegments> kSliceColors = {kSky,   kBlue,   kSky, kBlue,
                                                       kLilac, kPurple, kRed, kGold};

// Clockwise from twelve o'clock, hence sine for x: 0 degrees gives (0, radius) and 90 gives
// (radius, 0).
Vec2 OnDial(float degrees, float radius) {
  return radius * Vec2(std::sin(degrees * kDegToRad), std::cos(degrees * kDegToRad));
}

Shape& AddDisc(Node& parent, std::string name, float radius, BoxStyle style, Vec2 at = {}) {
  style.radius = kFullyRound;
  return AddShape(parent, std::move(name), {.at = at, .size = Vec2(2 * radius)}, style);
}

/// Points up.
Shape& AddSlice(Node& parent, std::string name, const BoxStyle& style) {
  Shape& slice = AddDisc(parent, std::move(name), kFaceRadius, style);
  slice.fillMethod = FillMethod::Clockwise;
  slice.fillAmount = 1.0f / kSegments;
  // The clockwise fill covers 0 to 45 degrees; turning it back by 22.5 centres the slice on its
  // node's upward axis.
  slice.GetNode().SetLocalEuler({0, 0, kSliceDegrees / 2});
  return slice;
}

/// A patrol car's red and blue round the rim, which race while the wheel turns.
class RimLights final : public Graphic {
 public:
  explicit RimLights(LuckySpinnerWheel& wheel) : wheel_(wheel) {}

 private:
  // The phase wraps at 4, the length of the pattern: a round takes 1.6 s at rest and a third of a
  // second in a spin.
  void OnUpdate() override { phase_ = Repeat(phase_ + Time::Delta() * (wheel_->IsTurning() ? 12 : 2.5f), 4); }

  void Paint(DrawList& list) const override {
    for (int i = 0; i < kBulbs; ++i) {
      // Bulbs sit at 7.5 degrees, 22.5 and so on, at radius 433, near the middle of the band.
      const Vec2 at = OnDial((i + 0.5f) * 360 / kBulbs, (kFaceRadius + kRimRadius) / 2 - 2);
      const Color glass = i % 2 ? kCyan : kCoral;
      // Two lit bulbs follow two dark ones, and the pattern moves one bulb clockwise with each
      // whole phase. Adding 4 keeps the left side of `%` from going negative: bulb 0 at phase 1
      // gives 3 and is dark, where -1 would have passed for lit.
      const bool isLit = (i + 4 - static_cast<int>(phase_)) % 4 < 2;
      if (isLit) list.Box(RectAround(at, Vec2(48)), {.fill = glass, .radius = kFullyRound, .blur = 22});
      list.Box(RectAround(at, Vec2(28)),
               {.fill = isLit ? kSnow : Darker(glass, 0.35f), .radius = kFullyRound});
    }
  }

  Handle<LuckySpinnerWheel> wheel_;
  float phase_ = 0;
};

Sprite Painted(int pixels, void (*paint)(kit::IconPainter&)) {
  // Static, so all pictures painted here share one texture. The gap keeps neighbours from bleeding
  // into each other in the smaller mipmaps.
  static SpriteAtlas atlas({.gap = 8, .texture = {.mipmaps = true}});
  kit::IconPainter painter(pixels);
  paint(painter);
  return atlas.Add(painter.Result());
}

void PaintPin(kit::IconPainter& p) {
  const Stencil tip = Stencil::Polygon({{-19, 8}, {0, -41}, {19, 8}}).Grown(3);
  p.Solid(Stencil::Disc({0, 20}, 24) + tip, kRed, kDeepRed);
  p.Fill(Stencil::Disc({0, 20}, 11), kInk);
  p.Fill(Stencil::Disc({0, 20}, 8), kSnow, kSilver);
}

void PaintBadge(kit::IconPainter& p) {
  p.Solid(Stencil::Polygon(ShieldOutline(72, 84)), kGold, kDeepGold);
  p.Fill(Stencil::Polygon(StarOutline(21)).Grown(3).Moved({0, 5}), kNavy);
}

void PaintSmallWheel(kit::IconPainter& p) {
  constexpr std::array kColors = {kRed, kSnow, kBlue, kYellow};
  p.Solid(Stencil::Disc({}, 43), kGold, kDeepGold);
  for (int i = 0; i < kSegments; ++i) {
    const Stencil slice =
        Stencil::Polygon({{}, OnDial(-kSliceDegrees / 2, 50), OnDial(kSliceDegrees / 2, 50)});
    // The triangle's outer edge is 50 * cos(22.5°), about 46, from the centre, beyond the disc's
    // 35, so the cut leaves a round rim. Colours start at index 1, which puts snow rather than red
    // beneath the red pointer.
    p.Fill(slice.Turned(i * kSliceDegrees) & Stencil::Disc({}, 35), kColors[(i + 1) % kColors.size()]);
  }
  p.Fill(Stencil::Disc({}, 10), kInk);
  p.Fill(Stencil::Disc({}, 7), kGold);
  p.Solid(Stencil::Polygon({{-8, 44}, {0, 27}, {8, 44}}).Grown(2), kRed, kDeepRed);
}

void AddStandAndRim(Node& stand, LuckySpinnerWheel& wheel) {
  // The side flips both the offset and the tilt, so the legs mirror each other and their feet
  // spread outwards.
  for (const float side : {-1.0f, 1.0f}) {
    kit::AddPlate(stand, "Leg", {.at = {side * 190, -450}, .size = {110, 240}},
                  {.tone = kit::kSlate, .radius = 20, .gloss = false, .shadow = false})
        .GetNode()
        .SetLocalEuler({0, 0, side * 20});
  }
  // Discs with a clear fill serve as rings: just their outlines show.
  AddDisc(stand, "Edge", kRimRadius + 8, {.fill = kClear, .outline = 24, .outlineColor = kInk});
  AddDisc(stand, "Rim", kRimRadius, {.fill = kClear, .outline = 20, .outlineColor = kGold});
  AddDisc(stand, "Band", kRimRadius - 10, {.fill = kDeepBlue, .fillBottom = kNavy});
  AddElement<RimLights>(stand, "Lights", {.size = Vec2(2 * kRimRadius)}, wheel);
  AddDisc(stand, "Lining", kFaceRadius + 8, {.fill = kClear, .outline = 14, .outlineColor = kInk});
}

LuckySpinnerSegment& AddSegment(Node& face, int index) {
  auto& segment = AddElement<LuckySpinnerSegment>(face, "Segment", {});
  // Positive angles run anticlockwise, so the minus lays the slices out clockwise: index 2 stands
  // at -90, or three o'clock. SpinTo reads this angle back from the node.
  Node& node = segment.GetNode().SetLocalEuler({0, 0, -index * kSliceDegrees});
  const Color color = kSliceColors.at(index);
  AddSlice(node, "Background",
           {.fill = Lighter(color, 0.25f),
            .fillBottom = Darker(color, 0.4f),
            .outline = 16,
            .outlineColor = color});
  // Glow, icon and amount share this parent, so Setup can hide them together for an empty reward
  // and leave the coloured slice standing.
  segment.layout = AddRect(node, "Reward", {});
  kit::AddGlow(*segment.layout, {.at = {0, 300}, .size = {210, 190}}, kSnow);
  segment.icon = kit::AddIcon(*segment.layout, "Icon", {.at = {0, 304}, .size = {150, 150}});
  segment.amountText =
      kit::AddText(*segment.layout, "Amount", {.at = {0, 198}, .size = {126, 76}}, "", kit::Outlined(56));
  segment.amountText->format.wrap = false;
  // Added after the reward, so that it darkens the icon too. It starts inactive, as ResetLoseFade
  // leaves it.
  segment.loseFadeOverlay =
      AddSlice(node, "LoseFade", {.fill = kInk}).GetNode().SetActive(false).Add<Group>();
  return segment;
}

/// The spokes also hide the slices' hard edges.
void AddSpokes(Node& face) {
  for (int i = 0; i < kSegments; ++i) {
    // The half step puts spokes and pegs on the borders between slices, at 22.5 degrees, 67.5 and
    // so on. PegCountAt steps at the same angles, so changing one means changing the other.
    Node& spoke = AddRect(face, "Spoke", {}).SetLocalEuler({0, 0, (i + 0.5f) * kSliceDegrees});
    // Centred at half the radius and as long as the radius, the line runs from the axle to the
    // edge of the face.
    AddShape(spoke, "Line", {.at = {0, kFaceRadius / 2}, .size = {8, kFaceRadius}},
             {.fill = kInk, .radius = 4});
    AddDisc(spoke, "Peg", 18, {.fill = kSnow, .fillBottom = kSilver, .outline = 5, .outlineColor = kInk},
            {0, kFaceRadius - 10});
  }
}

void AddHub(Node& stand) {
  static const Sprite badge = Painted(160, PaintBadge);
  // Added after the spokes, so it covers the point where they meet.
  AddDisc(stand, "Hub", 104, {.fill = kDeepBlue, .fillBottom = kNavy, .outline = 8, .outlineColor = kInk});
  kit::AddIcon(stand, "Badge", {.at = {0, -4}, .size = {156, 156}}, badge);
}

WheelPin& AddPin(Node& stand) {
  static const Sprite picture = Painted(160, PaintPin);
  // The pivot lies above the picture's middle, at the disc that PaintPin draws, so the pin swings
  // about its rivet.
  const Placement onItsRivet{.at = {0, kRimRadius + 6}, .size = {170, 170}, .pivot = {0.5f, 0.7f}};
  auto& pin = kit::AddIcon(stand, "Pin", onItsRivet, picture).GetNode().Add<WheelPin>();
  pin.pinKickImpulse = 220;  // It hangs from above, so the pegs swing it anticlockwise.
  return pin;
}

WheelSounds& AddSounds(Node& stand) {
  const Record recipes = Record::Load("liveops/wheel.json")["sounds"];
  auto& sounds = stand.Add<WheelSounds>();
  sounds.spinIntroClip = ReadSoundClip("WheelIntro", recipes["intro"]);
  sounds.spinLoopClip = ReadSoundClip("WheelLoop", recipes["loop"]);
  sounds.tickHitClip = ReadSoundClip("WheelTick", recipes["tick"]);
  return sounds;
}

}  // namespace

LuckySpinnerWheel& AddLuckyWheel(Node& parent, Vec2 at) {
  auto& wheel = AddElement<LuckySpinnerWheel>(parent, "Wheel", {.at = at});
  Node& stand = wheel.GetNode();
  AddStandAndRim(stand, wheel);
  wheel.wheelTransform = AddRect(stand, "Face", {});
  // Position in `segments` is at once the reward's index, the colour's index and the place on the
  // dial, so the slices must be added in order.
  for (int i = 0; i < kSegments; ++i) wheel.segments.emplace_back(AddSegment(*wheel.wheelTransform, i));
  AddSpokes(*wheel.wheelTransform);
  AddHub(stand);
  // SpinTo uses the pin and the sounds without checking them, so both must be set before the first
  // spin.
  wheel.pin = AddPin(stand);
  wheel.sounds = AddSounds(stand);
  return wheel;
}

Sprite LuckyWheelPicture() {
  static const Sprite picture = Painted(128, PaintSmallWheel);
  return picture;
}

std::array<Sprite, kSpinnerRewardTypeCount> SpinnerRewardPictures() {
  using enum kit::Icon;
  // GetIcon indexes this array by type, so the order must follow SpinnerRewardType: Xp stands
  // third for Badge, and the pepper spray fifth for Spray. A new type needs its picture at the
  // matching place.
  return {kit::IconSprite(Gold),   kit::IconSprite(Diamond),    kit::IconSprite(Xp),
          kit::IconSprite(Ticket), tools::PepperSprayPicture(), EmojiSprite("🚁"),
          EmojiSprite("🏍️"),  tools::TaserPicture()};
}

}  // namespace kestrow
