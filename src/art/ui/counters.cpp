/*
 * Formats whole numbers, counts a label from one to another, and builds the pill and the badge
 * that show them. Every number shown passes through Write, which keeps shown_ equal to what the
 * label says; that is why a new count can start in the middle of an old one.
 */
#include "art/ui/counters.h"

#include "art/ui/motion.h"
#include "engine/tween/tweens.h"
#include "engine/ui/shape.h"

namespace kestrow::kit {

std::string WithCommas(std::int64_t number) {
  std::string text = std::to_string(number);
  const int firstDigit = number < 0 ? 1 : 0;
  // Goes from the right, so a comma put in never shifts the places still to come. "-123456" gets
  // one at 4 and stops at 1, since firstDigit keeps a comma from following the minus sign.
  for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, ",");
  return text;
}

void CountingNumber::Show(std::int64_t number) {
  // A count still running would write over this number on its next step.
  count_.Kill();
  Write(number);
}

Tween CountingNumber::CountTo(std::int64_t number, float seconds) {
  count_.Kill();
  // Counted back from the end, which a float could not hold exactly.
  const double span = static_cast<double>(number) - static_cast<double>(shown_);
  // From 100 to 250 the span is 150: halfway, left is 0.5 and 175 shows; at the end left is 0 and
  // exactly 250 does.
  const auto show = [this, number, span](float left) { Write(number - std::llround(span * left)); };
  return count_ = tween::Value(*this, 1, 0, seconds, show).SetUnscaled();
}

void CountingNumber::Write(std::int64_t number) {
  shown_ = number;
  GetNode().Require<Label>().SetText(format(number));
}

PillParts AddPill(Node& parent, std::string name, const Placement& placement, Sprite icon,
                  std::int64_t number) {
  const BoxStyle style{.fill = palette::kNavy.WithAlpha(0.88f),
                       .radius = kFullyRound,
                       .outline = 5,
                       .outlineColor = palette::kInk};
  Node& node = AddShape(parent, std::move(name), placement, style).GetNode();
  const float height = RectOf(node).Size().y;
  // All sizes follow the height. At 76 the icon is 95 wide and centred 27 from the left end, so it
  // ends near 75, just before the text begins at 78.
  Image& image =
      AddIcon(node, "Icon", {anchor::kLeft, {height * 0.36f, 2}, Vec2(height * 1.25f)}, std::move(icon));
  Label& label = AddText(node, "Amount", Stretched({height * 1.02f, 6, height * 0.28f, 2}), "",
                         Outlined(height * 0.58f));
  label.format.wrap = false;
  auto& counter = label.GetNode().Add<CountingNumber>();
  counter.Show(number);
  return {node, image, label, counter};
}

BadgeParts AddBadge(Node& parent, const Text& text, std::string name) {
  Node& node = AddRect(parent, std::move(name), {anchor::kTopRight, {-10, -10}, {58, 58}});
  const PlateStyle style{
      .tone = kRed, .radius = kFullyRound, .outline = 5, .lip = 5, .gloss = false, .shadow = false};
  Node& dot = AddPlate(node, "Dot", Stretched(), style).GetNode();
  Label& label = AddText(dot, "Count", Stretched({7, 4, 7, 2}), text, Plain(kSmallText + 2, kWhite));
  // The wiggle plays on the dot and the pop on the node around it, so the two never drive the same
  // transform.
  dot.Add<PlayWhenShown>(Wiggle);
  node.Add<PlayWhenShown>(PopIn);
  return {node, label};
}

}  // namespace kestrow::kit
