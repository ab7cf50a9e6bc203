/*
 * Builds the strip of multipliers and the arrow that sweeps along it, and reports which zone the
 * arrow is in. The zone table drives everything: plate widths, colours, and the times of the
 * events placed in the swing clip. When an event fires, its zone number sets the multiplier on the
 * manager, tints the arrow and enlarges that zone's plate. The manager's `successPanel` is left
 * for the caller to wire, which must happen before the swing plays, because every event passes a
 * value on to it.
 */
#include "shell/end_panels/multiplier_gauge.h"

#include <array>

#include "art/ui/icon_painter.h"
#include "art/ui/kit.h"
#include "engine/animation/animator.h"

namespace kestrow {
namespace {

struct Zone {
  int multiplier;
  float width;
  kit::Tone tone;
};

constexpr kit::Tone kOrange{palette::kOrange, palette::Darker(palette::kOrange, 0.25f)};
// The widths have to add up to kStripWidth: 190 + 165 + 150 + 165 + 190 = 860. Otherwise the
// borders worked out in SwingClip drift away from the plates.
constexpr std::array<Zone, 5> kZones{{{2, 190, kOrange},
                                      {3, 165, kit::kGold},
                                      {5, 150, kit::kGreen},
                                      {3, 165, kit::kGold},
                                      {2, 190, kOrange}}};
constexpr float kStripWidth = 860;
constexpr float kReach = kStripWidth / 2 - 40;  ///< Of the arrow, to either side.
constexpr float kSweepSeconds = 0.95f;

/// At an even pace, so that the moment at which it crosses into each zone is known.
Clip SwingClip() {
  const auto left = Vec3(-kReach, 0, 0);
  // The track finds its target by name, so "Arrow" must match the node made in AddArrow. The event
  // at 0 covers the leftmost zone, where each loop begins.
  Clip clip{.loop = true,
            .tracks = {Track::Move(
                "Arrow",
                {{0, left}, {kSweepSeconds, -left, Ease::Linear}, {2 * kSweepSeconds, left, Ease::Linear}})},
            .events = {{0, "EnterZone", 0}}};
  float border = -kStripWidth / 2;
  for (std::size_t zone = 1; zone < kZones.size(); ++zone) {
    border += kZones[zone - 1].width;
    // The first border lies at -430 + 190 = -240. The arrow runs from -390 to 390, so it gets
    // there after 150/780 of the sweep, about 0.18 s.
    const float seconds = InverseLerp(-kReach, kReach, border) * kSweepSeconds;
    clip.events.push_back({seconds, "EnterZone", static_cast<float>(zone)});
    // On the way back the same border is crossed at the mirrored time, here about 1.72 s of 1.9,
    // and the arrow enters the zone to its left.
    clip.events.push_back({2 * kSweepSeconds - seconds, "EnterZone", static_cast<float>(zone - 1)});
  }
  return clip;
}

std::vector<Handle<Node>> AddZones(Node& gauge) {
  Node& strip = AddShape(gauge, "Strip", {anchor::kTop, {0, -60}, {kStripWidth + 28, 124}},
                         {.fill = palette::kInk, .radius = 38})
                    .GetNode();
  strip.Add<RowLayout>();
  std::vector<Handle<Node>> plates;
  for (const Zone& zone : kZones) {
    Node& cell = AddRect(strip, "Zone", {.size = {zone.width, 104}});
    // The plate is a child of the cell so that it can be enlarged while the cell keeps its width
    // in the row.
    Node& plate = kit::AddPlate(cell, "Plate", Stretched(3),
                                {.tone = zone.tone, .radius = 24, .outline = 0, .lip = 10, .shadow = false})
                      .GetNode();
    // Higher multipliers get larger print: 54 for x2, 59 for x3, 69 for x5.
    kit::AddText(plate, "Factor", Stretched({0, 10, 0, 0}), "x" + std::to_string(zone.multiplier),
                 kit::Outlined(44 + 5.0f * zone.multiplier));
    plates.emplace_back(plate);
  }
  return plates;
}

Sprite ArrowSprite() {
  kit::IconPainter painter(128);
  painter.Solid(kit::Stencil::Polygon({{0, 30}, {-32, -26}, {32, -26}}).Grown(8), kWhite, palette::kSilver);
  return MakeSprite(painter.Result());
}

MultiplyManager& AddArrow(Node& gauge) {
  Image& arrow = kit::AddIcon(gauge, "Arrow", {anchor::kBottom, {0, 28}, {104, 104}}, ArrowSprite());
  auto& tint = arrow.GetNode().Add<MultiplyManager>();
  tint.arrow = arrow;
  tint.ColorX2 = kOrange.face;
  tint.ColorX3 = kit::kGold.face;
  tint.ColorX5 = kit::kGreen.face;
  return tint;
}

}  // namespace

DunsoMultiplyManager& AddMultiplierGauge(Node& parent, Vec2 at) {
  Node& gauge = AddRect(parent, "Gauge", {.at = at, .size = {900, 170}});
  const std::vector<Handle<Node>> plates = AddZones(gauge);
  MultiplyManager& tint = AddArrow(gauge);
  auto& manager = gauge.Add<DunsoMultiplyManager>();
  manager.animator = gauge.Add<Animator>(
      AnimationGraph({{.name = "Swing", .clip = SwingClip(), .speedParameter = "Speed"}}));
  // `plates` is captured by copy, since the local vector is gone once this function returns.
  manager.animator->On("EnterZone", manager, [&manager, &tint, plates](float number) {
    const auto zone = static_cast<std::size_t>(number);
    manager.SetMultiplyer(kZones[zone].multiplier);
    tint.SetToX(kZones[zone].multiplier);
    for (std::size_t i = 0; i < plates.size(); ++i) {
      plates[i]->SetLocalScale(i == zone ? Vec3(1.04f, 1.22f, 1) : Vec3(1));
    }
  });
  return manager;
}

}  // namespace kestrow
