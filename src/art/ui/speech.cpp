/*
 * Builds the kit's speech balloons and its one-line hints. The two builders make the back first
 * and the label under the back's node, add size fitters and layouts where the box has to follow
 * its text, and return handles to all three. The balloon paints itself, and takes the side and
 * place of its tail from fields that the builder fills in.
 */
#include "art/ui/speech.h"

#include "art/ui/motion.h"
#include "engine/ui/layout/layouts.h"
#include "engine/ui/paint/draw_list.h"
#include "engine/ui/shape.h"

namespace kestrow::kit {
namespace {

constexpr float kBalloonRadius = 44;
/// The tail is the corner of a turned square.
constexpr float kTailHalf = 31;
constexpr Margins kBubblePadding{36, 26, 36, 26};
constexpr float kHintHeight = 110;
constexpr float kHintPadding = 48;

}  // namespace

void Balloon::Paint(DrawList& list) const {
  const Rect rect = GetRect().LocalRect();
  const Vec2 drop(0, 9);
  list.Box({rect.min - drop, rect.max - drop},
           {.fill = palette::kInk.WithAlpha(0.25f), .radius = kBalloonRadius, .blur = 6}, color);
  // The tail goes down in ink first and again, smaller by the outline's width, after the box. The
  // second pass covers the box's outline at the root, so that tail and balloon share one outline.
  PaintTail(list, 0, palette::kInk);
  list.Box(rect, {.fill = fill, .radius = kBalloonRadius, .outline = kOutline, .outlineColor = palette::kInk},
           color);
  PaintTail(list, kOutline, fill);
}

void Balloon::PaintTail(DrawList& list, float inset, Color ink) const {
  if (tail == TailSide::None) return;
  const Rect rect = Shrunk(GetRect().LocalRect(), 8);
  const int along = tail == TailSide::Bottom || tail == TailSide::Top ? 0 : 1;
  Vec2 root = tail == TailSide::Top || tail == TailSide::Right ? rect.max : rect.min;
  // Keeps the tail clear of the rounded corners, 75 units from either end. On a side too short for
  // that, half its length is taken: 84 units give 42 from both ends, so the tail sits in the
  // middle whatever `tailAt` is.
  const float corner = std::min(kBalloonRadius + kTailHalf, rect.Size()[along] / 2);
  root[along] = Lerp(rect.min[along] + corner, rect.max[along] - corner, tailAt);
  const DrawList::Scope scope(list);
  list.pen.MoveTo(root, 45);
  list.Box(RectAround({}, Vec2(2 * (kTailHalf - inset))), {.fill = ink, .radius = 10 - inset}, color);
}

SpeechParts AddSpeechBubble(Node& parent, std::string name, const Placement& placement,
                            const BubbleOptions& options) {
  auto& balloon = AddElement<Balloon>(parent, std::move(name), placement);
  balloon.fill = options.fill;
  balloon.tail = options.tail;
  balloon.tailAt = options.tailAt;
  Node& node = balloon.GetNode();
  Label& label = AddText(node, "Line", Stretched(kBubblePadding), options.text, Plain(options.textSize));
  if (options.fitHeight) {
    label.GetRect().SetAnchors(anchor::kAcross);
    label.GetNode().Add<SizeFitter>(FitOptions{.height = true, .least = {0, 60}});
    // The label's height now comes from its text, and the balloon's from the label plus this
    // padding.
    node.Add<ColumnLayout>(LineOptions{.padding = kBubblePadding});
    node.Add<SizeFitter>(FitOptions{.height = true});
  }
  if (options.popsWhenShown) node.Add<PlayWhenShown>(PopIn);
  return {node, balloon, label};
}

SpeechParts AddHint(Node& parent, std::string name, const Text& text, Anchors anchors, Vec2 at) {
  Shape& back = AddShape(parent, std::move(name), {anchors, at, {0, kHintHeight}},
                         {.fill = kSmoke, .radius = kFullyRound});
  Node& node = back.GetNode();
  // 904 wide, so that the padding on both sides brings the capsule to 1000 at most.
  const Vec2 room(1000 - 2 * kHintPadding, kHintHeight - 16);
  Label& label = AddText(node, "Line", {.size = room}, text, Outlined(50));
  label.GetNode().Add<SizeFitter>(FitOptions{.width = true, .most = room});
  node.Add<RowLayout>(LineOptions{.padding = {kHintPadding, 4, kHintPadding, 0}});
  node.Add<SizeFitter>(FitOptions{.width = true});
  node.Add<PlayWhenShown>(PopIn);
  return {node, back, label};
}

}  // namespace kestrow::kit
