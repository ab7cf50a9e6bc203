#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "engine/base/zeroed_allocator.h"
#include "engine/math/color.h"

namespace kestrow {

/// sRGB, alpha not multiplied in.
struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Pixel&) const = default;
};

constexpr Pixel ToPixel(Color color) {
  const auto byte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}
constexpr Color ToColor(Pixel pixel) {
  return {pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f, pixel.a / 255.0f};
}

/// Pixels in a block whose pages take memory only once written to, all clear before.
using PixelBuffer = std::vector<Pixel, ZeroedAllocator<Pixel>>;

/// Halves pixels `width` by `height` (both even), row after row: each pixel of `to` is the rounded mean of
/// the two by two that it stands for. Alpha weighs nothing, which mixes pixels that hold alpha multiplied in
/// as light does.
void HalveEvenly(std::span<const Pixel> from, int width, int height, std::span<Pixel> to);

/// Pixels in main memory. (0, 0) is the top left one.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Color fill = kClear);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  /// These throw outside the bitmap.
  Pixel& At(int x, int y) { return pixels_[Index(x, y)]; }
  Pixel At(int x, int y) const { return pixels_[Index(x, y)]; }

  /// Row after row from the top.
  std::span<Pixel> Pixels() { return pixels_; }
  std::span<const Pixel> Pixels() const { return pixels_; }

  /// Replaces pixels with those of `source`, its top left corner at (x, y). What overhangs is left out.
  void Paste(const Bitmap& source, int x, int y);
  /// Lays `source` over what is there, by its alpha.
  void Blend(const Bitmap& source, int x, int y);
  /// A copy `factor` times smaller, each pixel the mean of those that it covers.
  Bitmap Shrunk(int factor) const;

  /// Throws when the file cannot be written.
  void SavePng(const std::filesystem::path& file) const;
  /// As a PAM file with alpha: larger than a PNG, but read with no decoding at all.
  void SavePam(const std::filesystem::path& file) const;
  /// The pixels of what `SavePam` wrote. Throws when the file cannot be read or holds anything else.
  static Bitmap LoadPam(const std::filesystem::path& file);

 private:
  /// Inline, since painters ask for pixels one at a time.
  std::size_t Index(int x, int y) const {
    if (!Contains(x, y)) [[unlikely]]
      NoSuchPixel(x, y);
    return static_cast<std::size_t>(y) * width_ + x;
  }
  [[noreturn]] void NoSuchPixel(int x, int y) const;

  int width_ = 0;
  int height_ = 0;
  PixelBuffer pixels_;
};

}  // namespace kestrow
