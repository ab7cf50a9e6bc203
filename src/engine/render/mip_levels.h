#pragma once

#include <vector>

#include "engine/render/bitmap.h"

namespace kestrow {

/// Rows from `top` to one before `bottom`.
struct RowSpan {
  int top = 0, bottom = 0;

  bool operator==(const RowSpan&) const = default;
};

/// Premultiplied pixels of one level of a picture, `width` to a row: all of its rows, or only those from
/// `top` on.
struct MipLevel {
  int width = 0, height = 0;
  int top = 0;
  PixelBuffer pixels;

  Pixel* Row(int y) { return pixels.data() + static_cast<std::size_t>(y - top) * width; }
  const Pixel* Row(int y) const { return pixels.data() + static_cast<std::size_t>(y - top) * width; }
};

/// Each smaller level of a picture down to one pixel, each pixel the mean of the area that it covers, so
/// that an odd size loses no column. Software GL would make the same levels far more slowly: a tenth of a
/// second for each of the first textures. The rows of `whole` from `rowsInUse` down must be clear, as the
/// unfilled part of an atlas's page is: they stay clear on every level, and no time goes on them.
std::vector<MipLevel> SmallerLevels(const MipLevel& whole, int rowsInUse);

/// The rows of a level with `height` rows that must be read to make the rows of the next smaller level that
/// depend on `changed`: `changed` itself and the rows round it that share their smaller pixels.
RowSpan RowsToRead(int height, RowSpan changed);

/// Makes again only the rows of each smaller level that depend on the `changed` rows of the picture, which
/// `base` holds together with the rest of `RowsToRead`. Gives the rows that it made, level by level, the
/// same to the bit as `SmallerLevels` of the whole picture would give.
std::vector<RowSpan> RemakeRows(const MipLevel& base, RowSpan changed, std::vector<MipLevel>& smaller);

}  // namespace kestrow
