#include "engine/render/mip_levels.h"

#include <algorithm>
#include <utility>

#include "engine/math/vector.h"

namespace kestrow {
namespace {

int Half(int length) { return std::max(length / 2, 1); }

/// Each source pixel that a target pixel covers along one side, with the share of it that lies inside.
std::vector<std::vector<std::pair<int, float>>> Spans(int from, int to) {
  std::vector<std::vector<std::pair<int, float>>> spans(to);
  const float step = static_cast<float>(from) / to;
  for (int target = 0; target < to; ++target) {
    const float begin = target * step, end = begin + step;
    for (int source = static_cast<int>(begin); source < end && source < from; ++source) {
      const float inside = std::min(end, source + 1.0f) - std::max(begin, static_cast<float>(source));
      spans[target].emplace_back(source, inside / step);
    }
  }
  return spans;
}

/// The rows of the level half the size of one with `height` rows whose pixels cover any of `rows`.
RowSpan RowsCovering(int height, RowSpan rows) {
  const int half = Half(height);
  if (rows.top >= rows.bottom) return {};
  // A row of the smaller level covers `height / half` rows, and one more where the sizes do not divide.
  const int top = std::max(rows.top * half / height - 1, 0);
  const int bottom = std::min((rows.bottom * half + height - 1) / height + 1, half);
  const auto spans = Spans(height, half);
  RowSpan covering{bottom, top};
  for (int row = top; row < bottom; ++row) {
    const auto& span = spans[row];
    if (span.back().first < rows.top || span.front().first >= rows.bottom) continue;
    covering.top = std::min(covering.top, row);
    covering.bottom = std::max(covering.bottom, row + 1);
  }
  return covering.top < covering.bottom ? covering : RowSpan{};
}

/// The rows of a level with `height` rows that the `rows` of the next smaller level read.
RowSpan RowsRead(int height, RowSpan rows) {
  if (rows.top >= rows.bottom) return {};
  const auto spans = Spans(height, Half(height));
  return {spans[rows.top].front().first, spans[rows.bottom - 1].back().first + 1};
}

/// Rows `rows` of the next smaller level than `level`, which holds all the rows that they read.
void Halve(const MipLevel& level, MipLevel& half, RowSpan rows) {
  if (rows.top >= rows.bottom) return;
  if (level.width % 2 == 0 && level.height % 2 == 0) {
    // The same means, each of four pixels with a quarter's share, without weighing shares.
    const std::size_t count = static_cast<std::size_t>(rows.bottom - rows.top) * level.width * 2;
    HalveEvenly({level.Row(2 * rows.top), count}, level.width, 2 * (rows.bottom - rows.top),
                {half.Row(rows.top), count / 4});
    return;
  }
  const auto columns = Spans(level.width, half.width), spans = Spans(level.height, half.height);
  for (int y = rows.top; y < rows.bottom; ++y) {
    Pixel* out = half.Row(y);
    for (int x = 0; x < half.width; ++x) {
      Vec4 sum(0);
      for (const auto& [row, rowShare] : spans[y]) {
        const Pixel* in = level.Row(row);
        for (const auto& [column, share] : columns[x]) {
          const Pixel& pixel = in[column];
          sum += Vec4(pixel.r, pixel.g, pixel.b, pixel.a) * (rowShare * share);
        }
      }
      const auto byte = [](float channel) {
        return static_cast<std::uint8_t>(std::min(channel + 0.5f, 255.0f));
      };
      out[x] = {byte(sum.r), byte(sum.g), byte(sum.b), byte(sum.a)};
    }
  }
}

}  // namespace

std::vector<MipLevel> SmallerLevels(const MipLevel& whole, int rowsInUse) {
  std::vector<MipLevel> levels;
  for (int width = whole.width, height = whole.height; width > 1 || height > 1;) {
    width = Half(width), height = Half(height);
    levels.push_back({width, height, 0, PixelBuffer(static_cast<std::size_t>(width) * height)});
  }
  RemakeRows(whole, {0, rowsInUse}, levels);
  return levels;
}

RowSpan RowsToRead(int height, RowSpan changed) {
  const RowSpan read = RowsRead(height, RowsCovering(height, changed));
  if (read.top >= read.bottom) return changed;
  return {std::min(read.top, changed.top), std::max(read.bottom, changed.bottom)};
}

std::vector<RowSpan> RemakeRows(const MipLevel& base, RowSpan changed, std::vector<MipLevel>& smaller) {
  std::vector<RowSpan> made;
  const MipLevel* level = &base;
  for (MipLevel& half : smaller) {
    changed = RowsCovering(level->height, changed);
    Halve(*level, half, changed);
    made.push_back(changed);
    level = &half;
  }
  return made;
}

}  // namespace kestrow
