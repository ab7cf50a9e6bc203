/*
 * Builds progress displays: a bar driven by a slider, a ring that fills clockwise, and a strip of
 * numbered step markers. The bar and the ring are assembled once and then driven through the parts
 * returned. StepMarkers keeps the current index, a waiting flag and a failed flag per step; its
 * changes end in Show, which derives each marker's look from that state. Tint then applies the
 * colour, at once or over `toneSeconds`.
 */
#include "art/ui/progress.h"

#include "art/ui/icons.h"
#include "art/ui/motion.h"
#include "engine/tween/tweens.h"
#include "engine/ui/group.h"
#include "engine/ui/shape.h"

namespace kestrow::kit {
namespace {

constexpr float kStepPitch = 124;
constexpr float kStripHeight = 104;
constexpr float kDotSize = 72;
constexpr float kCurrentDotSize = 92;

Plate& AddBarFill(Node& node, float thickness, const BarOptions& options) {
  // The fill starts one thickness outside the clip, so that even a little of it has a round end.
  Node& room = AddElement<RectClip>(node, "Room", Stretched(kOutline), kFullyRound).GetNode();
  const Margins lead = options.upright ? Margins{.bottom = -thickness} : Margins{.left = -thickness};
  const PlateStyle style{.tone = options.tone,
                         .radius = kFullyRound,
                         .outline = 0,
                         .lip = thickness * 0.12f,
                         .gloss = !options.upright,
                         .shadow = false};
  return AddPlate(room, "Fill", Stretched(lead), style);
}

}  // namespace

BarParts AddBar(Node& parent, std::string name, const Placement& placement, const BarOptions& options) {
  const BoxStyle trough{.fill = kNavy.shade,
                        .fillBottom = kNavy.face,
                        .radius = kFullyRound,
                        .outline = kOutline,
                        .outlineColor = palette::kInk};
  Node& node = AddShape(parent, std::move(name), placement, trough).GetNode();
  // The side across the direction of filling: width for an upright bar, height otherwise. A bar
  // 400 by 56 is 56 thick, which gives a lip of 6.7 and lettering of 33.6.
  const float thickness = RectOf(node).Size()[options.upright ? 0 : 1];
  BarParts parts{.node = node, .slider = node.Add<Slider>(), .fill = AddBarFill(node, thickness, options)};
  // Added after the fill, so it lies over it. Being 1.5 units wider than the trough's outline, it
  // covers the fill's edge.
  AddShape(
      node, "Rim", Stretched(),
      {.fill = kClear, .radius = kFullyRound, .outline = kOutline + 1.5f, .outlineColor = palette::kInk});
  // Disabled so that it takes no touches; setting its value from code still moves the fill.
  parts.slider->SetEnabled(false);
  parts.slider->direction = options.upright ? Slider::Direction::Upwards : Slider::Direction::Rightwards;
  parts.slider->fill = parts.fill->GetRect();
  // Comes after direction and fill, so the starting value is laid out on the right rect and axis.
  parts.slider->SetValue(options.value);
  if (options.text) {
    parts.label = AddText(node, "Label", Stretched({20, 0, 20, -4}), options.text,
                          Outlined(std::max(thickness * 0.6f, 32.0f)));
  }
  return parts;
}

Graphic& AddRing(Node& parent, std::string name, const Placement& placement, const RingStyle& style) {
  Node& node = AddRect(parent, std::move(name), placement);
  // A ring 100 units high gets a band of 13 when the style names none.
  const float width = style.band > 0 ? style.band : RectOf(node).Size().y * 0.13f;
  // The ring is the outline of a clear, fully round box, so the band's width is the outline's.
  const auto band = [width](Color color, float more = 0) {
    return BoxStyle{.fill = kClear, .radius = kFullyRound, .outline = width + more, .outlineColor = color};
  };
  if (style.hollow) {
    constexpr float kRim = 5;
    // Starts 5 units outside the band and is 10 wider, so 5 units of ink show on either side of
    // it.
    AddShape(node, "Edge", Stretched(-kRim), band(palette::kInk, 2 * kRim));
    AddShape(node, "Track", Stretched(), band(kWhite));
    Shape& ring = AddShape(node, "Fill", Stretched(), band(style.tone.face));
    ring.fillMethod = FillMethod::Clockwise;
    return ring;
  }
  AddShape(node, "Trough", Stretched(),
           {.fill = kSmoke,
            .radius = kFullyRound,
            .outline = width + 2 * kOutline,
            .outlineColor = palette::kInk});
  // Inset by one outline within an ink ring two outlines wider, so ink borders the band inside and
  // out.
  Shape& ring = AddShape(node, "Fill", Stretched(kOutline), band(kWhite));
  // The tone goes into `color` over a white band here; the hollow ring carries it in its outline
  // colour instead.
  ring.color = style.tone.face;
  ring.fillMethod = FillMethod::Clockwise;
  return ring;
}

void StepMarkers::SetCurrent(int index) { MoveTo(index, /*waits=*/false); }

void StepMarkers::MarkFailed(int index) {
  // Throws std::out_of_range for an index that is no step, where Decide returns quietly.
  steps_.at(index).failed = true;
  Show();
}

void StepMarkers::Decide(int index, bool right, bool nextWaits) {
  if (index < 0 || index >= std::ssize(steps_)) return;
  // A step already marked as failed stays failed even if `right` is true. The flag is set before
  // MoveTo, whose Show paints it.
  steps_[index].failed |= !right;
  // After the last step this is one past the end: no marker is current and none bumps.
  MoveTo(index + 1, nextWaits);
}

void StepMarkers::MoveTo(int index, bool waits) {
  const bool movedOn = std::exchange(current_, index) != index;
  // After Decide(1, true, true), step 2 is current but waiting. SetCurrent(2) then finds the same
  // index, and only this flag makes the marker bump.
  const bool stoppedWaiting = std::exchange(currentWaits_, waits) && !waits;
  // Clears failures after `index` and keeps those up to it: with steps 1 and 3 failed, moving to 2
  // clears only 3. A negative index clears them all.
  for (int i = std::max(index, 0); i < std::ssize(steps_); ++i) steps_[i].failed &= i == index;
  Show();
  if ((movedOn || stoppedWaiting) && !waits && index >= 0 && index < std::ssize(steps_))
    Bump(steps_[index].dot->GetNode());
}

void StepMarkers::Tint(Step& step, const Tone& tone) const {
  // `step.tone` is the target, not the colour on screen, so repeated calls to Show do not restart
  // a change under way.
  if (std::exchange(step.tone, tone) == tone) return;
  step.toning.Kill();
  Plate& dot = *step.dot;
  if (toneSeconds <= 0) {
    dot.style.tone = tone;
    return;
  }
  // Taken from the plate as it looks now, so a change interrupted halfway carries on from there.
  const Tone from = dot.style.tone;
  // Holds a handle and tests it, as the plate may be gone before the tween ends.
  step.toning = tween::Value(dot.GetNode(), 0, 1, toneSeconds, [plate = Handle(dot), from, tone](float t) {
    if (plate) plate->style.tone = {Lerp(from.face, tone.face, t), Lerp(from.shade, tone.shade, t)};
  });
}

void StepMarkers::Show() {
  for (int i = 0; i < std::ssize(steps_); ++i) {
    Step& step = steps_[i];
    const bool done = i < current_ && !step.failed;
    const bool current = i == current_ && !currentWaits_;
    // Failed outranks done, and done outranks current. A failed current step is red but still
    // drawn large.
    Tint(step, step.failed ? kRed : done ? kGreen : current ? kGold : kSlate);
    step.dot->GetRect().SetSize(Vec2(current ? kCurrentDotSize : kDotSize));
    step.number->SetActive(!done && !step.failed);
    step.check->SetActive(done);
    step.cross->SetActive(step.failed);
    // Ignores waiting: the link to a waiting step is already green while its marker still looks
    // like one to come.
    if (step.link) step.link->color = i <= current_ ? palette::kGreen : palette::kDeepSlate;
  }
}

StepMarkers::Step StepMarkers::AddStep(Node& strip, int index, float x) {
  const PlateStyle style{.radius = kFullyRound, .outline = 5, .lip = 6, .shadow = false};
  Plate& dot = AddPlate(strip, "Step" + std::to_string(index + 1), {.at = {x, 0}}, style);
  Node& node = dot.GetNode();
  Step step{.dot = dot,
            .number = AddText(node, "Number", OnFace(style), std::to_string(index + 1)).GetNode(),
            .check = AddIcon(node, "Check", OnFace(style, 3), Icon::Tick).GetNode(),
            .cross = AddIcon(node, "Cross", OnFace(style, 5), Icon::Cross).GetNode()};
  if (index > 0) {
    // Centred half a pitch back, it spans from the previous dot's centre to this one's. Sibling
    // index 0 puts it behind the dots, which hide its ends.
    step.link = AddShape(strip, "Link", {.at = {x - kStepPitch / 2, 0}, .size = {kStepPitch, 14}}, {});
    step.link->GetNode().SetSiblingIndex(0);
  }
  return step;
}

StepMarkers& AddStepMarkers(Node& parent, std::string name, int count, Anchors anchors, Vec2 at) {
  // Four steps span 372 units, so the dots sit at -186, -62, 62 and 186 on a strip 488 wide.
  const float span = (count - 1) * kStepPitch;
  Node& strip = AddShape(parent, std::move(name), {anchors, at, {span + kStripHeight + 12, kStripHeight}},
                         {.fill = kSmoke, .radius = kFullyRound})
                    .GetNode();
  auto& markers = strip.Add<StepMarkers>();
  for (int i = 0; i < count; ++i)
    markers.steps_.push_back(StepMarkers::AddStep(strip, i, i * kStepPitch - span / 2));
  // Needed before first use: until then each step has its number, tick and cross all active.
  // `toneSeconds` is still 0, so the first colours appear at once.
  markers.Show();
  return markers;
}

}  // namespace kestrow::kit
