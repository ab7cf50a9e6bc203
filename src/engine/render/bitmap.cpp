/*
 * Builds, combines, shrinks and stores RGBA images in main memory. Pasting and blending share one
 * clipped loop that takes the mixing rule as a lambda, and both blending and Shrunk add up colours
 * weighted by alpha before turning the sum back into a pixel. HalveEvenly averages raw bytes
 * instead, with no regard to alpha. The PAM writer and reader build the header with the same
 * function, so the reader accepts only the exact text that the writer produces.
 */
#include "engine/render/bitmap.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <stdexcept>

#include <fmt/core.h>
#include <stb/stb_image_write.h>

#include "engine/math/vector.h"

namespace kestrow {
namespace {

// Pixels are mixed with alpha multiplied in, or the colour of invisible ones would stain their neighbours.
Vec4 Weighted(Pixel pixel) {
  const Color color = ToColor(pixel);
  return Vec4(color.r, color.g, color.b, 1) * color.a;
}

// Divides the alpha back out of a weighted sum. A sum without alpha has no colour to recover and
// would divide by zero, so it becomes a clear pixel.
Pixel Unweighted(Vec4 sum) {
  return sum.a > 0 ? ToPixel({sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a}) : Pixel{};
}

/// Clips once, then goes along the rows.
template <class Mix>
void Combine(Bitmap& target, const Bitmap& source, int left, int top, Mix mix) {
  // Target columns that the source covers: with `left` -2, a source 5 wide and a target 10 wide,
  // they run from 0 up to but not including 3, and reading starts at source column 2.
  const int first = std::max(left, 0), end = std::min(left + source.Width(), target.Width());
  // Without this, a source wholly to the right would have At throw, since `first` then lies past
  // the last column.
  if (first >= end) return;
  for (int y = std::max(top, 0); y < std::min(top + source.Height(), target.Height()); ++y) {
    Pixel* into = &target.At(first, y);
    const Pixel* from = source.Pixels().data() + (y - top) * source.Width() + (first - left);
    for (int x = 0; x < end - first; ++x) into[x] = mix(into[x], from[x]);
  }
}

std::string PamHeader(int width, int height) {
  return fmt::format("P7\nWIDTH {}\nHEIGHT {}\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n", width,
                     height);
}

}  // namespace

Bitmap::Bitmap(int width, int height, Color fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_) {
  // Clear is what the buffer already holds, and rows left clear then take no memory.
  if (const Pixel filler = ToPixel(fill); filler != Pixel{}) std::ranges::fill(pixels_, filler);
}

void Bitmap::NoSuchPixel(int x, int y) const {
  throw std::out_of_range(fmt::format("no pixel {}, {} in {} x {}", x, y, width_, height_));
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
  Combine(*this, source, x, y, [](Pixel, Pixel over) { return over; });
}

void Bitmap::Blend(const Bitmap& source, int x, int y) {
  Combine(*this, source, x, y, [](Pixel under, Pixel over) {
    if (over.a == 0) return under;
    if (over.a == 255) return over;
    // Red of alpha 128 over opaque blue sums to 0.502 red, 0.498 blue and alpha 1, which makes the
    // pixel 128, 0, 127, 255.
    return Unweighted(Weighted(over) + Weighted(under) * (1 - ToColor(over).a));
  });
}

void HalveEvenly(std::span<const Pixel> from, int width, int height, std::span<Pixel> to) {
  // Byte by byte, so that the compiler can add many channels at once.
  const auto* source = reinterpret_cast<const std::uint8_t*>(from.data());
  auto* target = reinterpret_cast<std::uint8_t*>(to.data());
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
  for (int y = 0; y < height / 2; ++y) {
    const std::uint8_t* top = source + 2 * y * rowBytes;
    const std::uint8_t* bottom = top + rowBytes;
    std::uint8_t* out = target + y * rowBytes / 2;
    for (std::size_t x = 0; x < rowBytes / 2; x += 4) {
      for (std::size_t channel = 0; channel < 4; ++channel) {
        const std::size_t left = 2 * x + channel, right = left + 4;
        // The 2 rounds to nearest: 1, 1, 0, 0 give 4 / 4 = 1, but 1, 0, 0, 0 give 3 / 4 = 0.
        out[x + channel] =
            static_cast<std::uint8_t>((top[left] + top[right] + bottom[left] + bottom[right] + 2) / 4);
      }
    }
  }
}

Bitmap Bitmap::Shrunk(int factor) const {
  // The division drops any remainder: 10 columns by a factor of 3 make 3, and the last column is
  // left out. The factor must not be 0.
  Bitmap small(width_ / factor, height_ / factor);
  for (int y = 0; y < small.height_; ++y) {
    for (int x = 0; x < small.width_; ++x) {
      Vec4 sum;
      for (int i = 0; i < factor * factor; ++i)
        sum += Weighted(At(x * factor + i % factor, y * factor + i / factor));
      small.At(x, y) = Unweighted(sum / static_cast<float>(factor * factor));
    }
  }
  return small;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
  std::ofstream out(file, std::ios::binary);
  const auto write = [](void* stream, void* data, int size) {
    static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(data), size);
  };
  const bool encoded =
      !pixels_.empty() && stbi_write_png_to_func(write, &out, width_, height_, 4, pixels_.data(), 0);
  // Flushing pushes out what the stream still buffers, so a failed write shows here and not
  // unnoticed in the destructor. An empty bitmap also ends in this throw.
  if (!encoded || !out.flush()) throw std::runtime_error(fmt::format("cannot write {}", file.string()));
}

void Bitmap::SavePam(const std::filesystem::path& file) const {
  std::ofstream out(file, std::ios::binary);
  out << PamHeader(width_, height_);
  out.write(reinterpret_cast<const char*>(pixels_.data()),
            static_cast<std::streamsize>(pixels_.size() * sizeof(Pixel)));
  if (!out.flush()) throw std::runtime_error(fmt::format("cannot write {}", file.string()));
}

Bitmap Bitmap::LoadPam(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string header;
  int width = 0, height = 0;
  for (std::string line; header.size() < 256 && std::getline(in, line);) {
    header += line + '\n';
    std::sscanf(line.c_str(), "WIDTH %d", &width);
    std::sscanf(line.c_str(), "HEIGHT %d", &height);
    if (line == "ENDHDR") break;
  }
  std::error_code ignored;
  const std::size_t bytes =
      static_cast<std::size_t>(std::max(width, 0)) * std::max(height, 0) * sizeof(Pixel);
  // Rebuilding the header from the parsed size and comparing it whole rejects reordered or extra
  // lines. The file size must match too, which catches cut or padded files; if it cannot be read,
  // file_size returns the largest value, and that fails the comparison as well.
  if (width <= 0 || height <= 0 || header != PamHeader(width, height) ||
      std::filesystem::file_size(file, ignored) != header.size() + bytes) {
    throw std::runtime_error(fmt::format("{} is not a picture that the game wrote", file.string()));
  }
  // Read straight into place, since a shipped picture is read while the game starts.
  Bitmap bitmap(width, height);
  if (!in.read(reinterpret_cast<char*>(bitmap.pixels_.data()), static_cast<std::streamsize>(bytes))) {
    throw std::runtime_error(fmt::format("cannot read {}", file.string()));
  }
  return bitmap;
}

}  // namespace kestrow
