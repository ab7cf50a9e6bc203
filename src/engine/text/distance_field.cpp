/*
 * Computes a signed distance field from outline pieces. Field first derives winding numbers, which
 * tell inside from outside, then lowers `squares_` to the squared distance of the nearest piece,
 * and finally combines both into alpha. FindInside must come before FindDistances, because
 * IsBuried reads the finished winding numbers.
 */
#include "engine/text/distance_field.h"

#include <numeric>
#include <vector>

namespace kestrow {
namespace {

/// Samples lie at whole coordinates here: half a pixel from the outline's own.
OutlinePiece ToSampleSpace(const OutlinePiece& piece) { return {piece.from - 0.5f, piece.to - 0.5f}; }

class Field {
 public:
  // Squares start at the limit, so samples farther away than `reach` end up at exactly 0 or 1.
  Field(glm::ivec2 size, int reach)
      : size_(size), reach_(reach), winding_(size.x * size.y), squares_(size.x * size.y, reach * reach) {}

  /// By the non-zero rule: each crossing of a row counts for every sample to its right.
  void FindInside(std::span<const OutlinePiece> outline) {
    for (const OutlinePiece& piece : outline) MarkCrossings(ToSampleSpace(piece));
    // One sum can run through the whole picture, since a closed outline's crossings cancel out
    // within a row. With +1 at x = 3 and -1 at x = 7, samples 3 to 6 are inside.
    std::partial_sum(winding_.begin(), winding_.end(), winding_.begin());
  }

  void FindDistances(std::span<const OutlinePiece> outline) {
    for (const OutlinePiece& piece : outline) {
      if (!IsBuried(ToSampleSpace(piece))) Approach(ToSampleSpace(piece));
    }
  }

  Bitmap ToBitmap() const {
    Bitmap bitmap(size_.x, size_.y);
    const std::span<Pixel> pixels = bitmap.Pixels();
    for (size_t i = 0; i < pixels.size(); ++i) {
      const float depth = std::sqrt(squares_[i]) * (winding_[i] != 0 ? 1 : -1);
      // With a reach of 4, a sample 2 pixels inside gets 0.75 and one 2 pixels outside 0.25.
      pixels[i] = ToPixel(kWhite.WithAlpha(0.5f + 0.5f * depth / reach_));
    }
    return bitmap;
  }

 private:
  bool IsInside(int x, int y) const { return winding_.at(y * size_.x + x) != 0; }

  void MarkCrossings(const OutlinePiece& piece) {
    const auto [from, to] = piece;
    // The lower end counts and the upper doesn't, so a corner shared by two pieces isn't counted
    // twice: y from 1 to 3 marks rows 1 and 2. Horizontal pieces mark nothing.
    for (int y = CeilToInt(std::min(from.y, to.y)); y < std::max(from.y, to.y); ++y) {
      const int x = CeilToInt(Lerp(from.x, to.x, InverseLerp(from.y, to.y, y)));
      winding_.at(y * size_.x + x) += from.y < to.y ? 1 : -1;
    }
  }

  // A piece of the visible edge has an outside sample next to its middle. If all four neighbours
  // are inside, another contour covers the piece, and measuring to it would draw a seam through
  // the shape.
  bool IsBuried(const OutlinePiece& piece) const {
    const Vec2 middle = (piece.from + piece.to) / 2.0f;
    // A piece that runs through samples counts them as lying to its right or below it.
    const int x = CeilToInt(middle.x), y = CeilToInt(middle.y);
    return IsInside(x, y) && IsInside(x - 1, y) && IsInside(x, y - 1) && IsInside(x - 1, y - 1);
  }

  void Approach(const OutlinePiece& piece) {
    // Samples outside this box are at least `reach` away, so their starting value stands.
    const glm::ivec2 first = glm::max(glm::ivec2(glm::min(piece.from, piece.to)) - reach_ + 1, 0);
    const glm::ivec2 last = glm::min(glm::ivec2(glm::max(piece.from, piece.to)) + reach_, size_ - 1);
    const Vec2 along = piece.to - piece.from;
    // The lower bound lets a piece of no length act as a point instead of dividing by zero.
    const Vec2 projection = along / std::max(glm::dot(along, along), 1e-12f);
    for (int y = first.y; y <= last.y; ++y) {
      float* row = &squares_[y * size_.x];
      for (int x = first.x; x <= last.x; ++x) {
        const Vec2 offset = Vec2(x, y) - piece.from;
        const Vec2 gap = offset - along * Clamp01(glm::dot(offset, projection));
        row[x] = std::min(row[x], glm::dot(gap, gap));
      }
    }
  }

  glm::ivec2 size_;
  int reach_;
  std::vector<int> winding_;
  std::vector<float> squares_;  ///< Of each sample's distance to the outline.
};

}  // namespace

Bitmap MakeDistanceField(std::span<const OutlinePiece> outline, glm::ivec2 size, int reach) {
  Field field(size, reach);
  field.FindInside(outline);
  field.FindDistances(outline);
  return field.ToBitmap();
}

}  // namespace kestrow
