#include "engine/text/text_layout.h"

#include <limits>

namespace kestrow {
namespace {

using Text = std::span<const ShapedCharacter>;

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
/// A box made from a text's own measure must hold that text, whatever rounding did on the way.
constexpr float kSlack = 1.001f;
constexpr float kShrinkBeforeWrap = 0.82f;
constexpr int kShrinkSteps = 7;

/// Lengths are in ems of the font size.
struct Line {
  Text characters;
  float width = 0;   ///< Without the spaces at its end.
  float height = 0;  ///< That of its largest character.
  float middle = 0;  ///< Below the block's top.
};

struct Block {
  std::vector<Line> lines;
  Vec2 size;
  bool cutsWord = false;

  bool FitsIn(Vec2 room) const { return !cutsWord && size.x <= room.x && size.y <= room.y; }
};

/// How many characters go on the first line: at least one.
size_t FirstLineLength(Text text, float room) {
  size_t lastOpportunity = 0;
  float width = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i].endsLine) return i + 1;
    if (text[i].mayStartLine) lastOpportunity = i;
    width += text[i].Width();
    if (width > room && i > 0 && !text[i].isSpace) return lastOpportunity > 0 ? lastOpportunity : i;
  }
  return text.size();
}

Line MeasureLine(Text characters) {
  Line line{.characters = characters};
  float pen = 0;
  for (const ShapedCharacter& character : characters) {
    pen += character.Width();
    if (!character.isSpace) line.width = pen;
    line.height = std::max(line.height, character.emphasis.scale);
  }
  return line;
}

void AppendLine(Block& block, Line line, float lineSpacing) {
  const Line* above = block.lines.empty() ? nullptr : &block.lines.back();
  line.middle = above ? above->middle + (above->height + line.height) / 2 * lineSpacing : line.height / 2;
  block.size = {std::max(block.size.x, line.width), line.middle + line.height / 2};
  block.lines.push_back(line);
}

Block Wrap(Text text, const TextFormat& format, float room) {
  Block block;
  while (!text.empty()) {
    const size_t length = FirstLineLength(text, format.wrap ? room : kUnlimited);
    AppendLine(block, MeasureLine(text.first(length)), format.lineSpacing);
    text = text.subspan(length);
    block.cutsWord |= !text.empty() && !text.front().mayStartLine;
  }
  return block;
}

float LargestSizeThatFits(Text text, const TextFormat& format, Vec2 room) {
  const auto fits = [&](float size) { return Wrap(text, format, room.x / size).FitsIn(room / size); };
  // A little smaller on one line reads better than a last word on a line of its own.
  const float unwrapped = room.x / kSlack / Wrap(text, format, kUnlimited).size.x;
  const float floor = format.smallestOnOneLine < format.size ? format.smallestOnOneLine : 0;
  const bool nearlyFits =
      unwrapped < format.size &&
      unwrapped >= std::max(format.size * std::max(format.shrinkTo, kShrinkBeforeWrap), floor);
  if (nearlyFits && fits(unwrapped)) return unwrapped;
  if (fits(format.size)) return format.size;
  float low = format.size * Clamp(format.shrinkTo, 0.01f, 1);
  float high = format.size;
  for (int step = 0; step < kShrinkSteps; ++step) {
    const float middle = (low + high) / 2;
    (fits(middle) ? low : high) = middle;
  }
  return low;
}

Vec2 RoomIn(Rect box) {
  const auto limit = [](float length) { return length > 0 ? length * kSlack : kUnlimited; };
  return {limit(box.Size().x), limit(box.Size().y)};
}

/// The share of the spare room that goes to the left of the text and below it.
Vec2 Anchor(const TextFormat& format) {
  return {static_cast<int>(format.align) * 0.5f, 1 - static_cast<int>(format.verticalAlign) * 0.5f};
}

void PlaceLine(const Line& line, float anchor, TextLayout& layout) {
  const float size = layout.fontSize;
  Vec2 pen(layout.bounds.min.x + (layout.bounds.Size().x - line.width * size) * anchor,
           layout.bounds.max.y - (line.middle + line.height * kCapitalMiddle) * size);
  for (const ShapedCharacter& character : line.characters) {
    layout.places.push_back({pen, character.Width() * size, character.emphasis.scale * size});
    pen.x += layout.places.back().width;
  }
}

}  // namespace

TextLayout LayOutText(Text text, const TextFormat& format, Rect box) {
  const Vec2 room = RoomIn(box);
  const float size = LargestSizeThatFits(text, format, room);
  const Block block = Wrap(text, format, room.x / size);
  const Vec2 corner = box.min + (box.Size() - block.size * size) * Anchor(format);
  TextLayout layout{.bounds = {corner, corner + block.size * size},
                    .fontSize = size,
                    .lineCount = static_cast<int>(block.lines.size()),
                    .overflows = !block.FitsIn(room / size)};
  for (const Line& line : block.lines) PlaceLine(line, Anchor(format).x, layout);
  return layout;
}

}  // namespace kestrow
