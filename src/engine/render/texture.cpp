#include "engine/render/texture.h"

#include <bit>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/math/vector.h"

namespace kestrow {
namespace {

Pixel Premultiplied(Pixel pixel) {
  if (pixel.a == 255) return pixel;  // Most pixels; the sum below gives them back unchanged.
  const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
  return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

/// Premultiplied pixels, `width` to a row.
struct Level {
  int width, height;
  std::vector<Pixel> pixels;
};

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

/// The next smaller level, each pixel the mean of the area that it covers, so an odd size loses no column.
/// Software GL would make the same levels far more slowly: a tenth of a second for each of the first
/// textures.
Level HalfOf(const Level& level) {
  Level half{std::max(level.width / 2, 1), std::max(level.height / 2, 1), {}};
  half.pixels.resize(static_cast<std::size_t>(half.width) * half.height);
  if (level.width % 2 == 0 && level.height % 2 == 0) {
    // The same means, each of four pixels with a quarter's share, without weighing shares.
    HalveEvenly(level.pixels, level.width, level.height, half.pixels);
    return half;
  }
  const auto columns = Spans(level.width, half.width), rows = Spans(level.height, half.height);
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      Vec4 sum(0);
      for (const auto& [row, rowShare] : rows[y]) {
        for (const auto& [column, share] : columns[x]) {
          const Pixel& pixel = level.pixels[row * level.width + column];
          sum += Vec4(pixel.r, pixel.g, pixel.b, pixel.a) * (rowShare * share);
        }
      }
      const auto byte = [](float channel) {
        return static_cast<std::uint8_t>(std::min(channel + 0.5f, 255.0f));
      };
      half.pixels[y * half.width + x] = {byte(sum.r), byte(sum.g), byte(sum.b), byte(sum.a)};
    }
  }
  return half;
}

void SendSmallerLevels(Level level) {
  for (int index = 1; level.width > 1 || level.height > 1; ++index) {
    level = HalfOf(level);
    glTexSubImage2D(GL_TEXTURE_2D, index, 0, 0, level.width, level.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    level.pixels.data());
  }
}

}  // namespace

Texture::Texture(Bitmap pixels, TextureOptions options)
    : width_(pixels.Width()), height_(pixels.Height()), pixels_(std::move(pixels)), options_(options) {}

Texture::Texture(int width, int height, std::function<Bitmap()> paint, TextureOptions options)
    : width_(width), height_(height), hasPixels_(false), paint_(std::move(paint)), options_(options) {}

Texture::Texture(int width, int height, PaintingMaker painting, TextureOptions options)
    : Texture(width, height, std::function<Bitmap()>(), options) {
  makePainting_ = std::move(painting);
  paint_ = [this] {
    const std::unique_ptr<Painting> painting = painting_ ? std::move(painting_) : makePainting_();
    return painting->Finish();
  };
}

bool Texture::IsPainted() const { return hasPixels_ || object_.Exists(); }

void Texture::PaintNow() {
  if (!IsPainted()) Pixels();
}

Progress Texture::PaintSomeMore() {
  if (IsPainted()) return Progress::Done;
  if (!makePainting_) {
    Pixels();
    return Progress::Done;
  }
  if (!painting_) painting_ = makePainting_();
  try {
    if (const Progress progress = painting_->Advance(); progress != Progress::Done) return progress;
  } catch (...) {
    painting_.reset();
    pixels_ = Bitmap(width_, height_);  // As when a painter throws.
    hasPixels_ = true;
    throw;
  }
  Pixels();
  return Progress::Done;
}

const Bitmap& Texture::Pixels() {
  if (!hasPixels_) {
    pixels_ = Bitmap(width_, height_);  // What remains, and stays, if the painter throws.
    hasPixels_ = true;
    auto paint = std::exchange(paint_, nullptr);
    pixels_.Paste(paint(), 0, 0);
    paint_ = std::move(paint);
  }
  return pixels_;
}

void Texture::KeepPixels() {
  Pixels();
  paint_ = nullptr;
  makePainting_ = nullptr;
}

void Texture::Write(const Bitmap& patch, int x, int y) {
  KeepPixels();
  pixels_.Paste(patch, x, y);
  MarkStale(std::max(y, 0), std::min(y + patch.Height(), height_));
}

Bitmap& Texture::Edit() {
  KeepPixels();
  MarkStale(0, height_);
  return pixels_;
}

void Texture::MarkStale(int top, int bottom) {
  if (top >= bottom) return;
  staleTop_ = staleTop_ < staleBottom_ ? std::min(staleTop_, top) : top;
  staleBottom_ = std::max(staleBottom_, bottom);
}

void Texture::Bind() {
  if (!object_.Exists()) Pixels();
  const bool resized = hasPixels_ && (pixels_.Width() != width_ || pixels_.Height() != height_);
  if (resized) object_.Reset();
  const bool allocated = object_.Exists();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, object_.Name());
  if (!allocated) Allocate();
  if (staleTop_ < staleBottom_) SendStaleRows();
  if (paint_ && hasPixels_) {
    pixels_ = Bitmap();
    hasPixels_ = false;
  }
}

void Texture::Allocate() {
  width_ = pixels_.Width();
  height_ = pixels_.Height();
  staleTop_ = 0;
  staleBottom_ = height_;

  const int levels = options_.mipmaps ? std::bit_width(static_cast<unsigned>(std::max(width_, height_))) : 1;
  const GLint filter = options_.smooth ? GL_LINEAR : GL_NEAREST;
  const GLint wrap = options_.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, width_, height_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options_.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void Texture::SendStaleRows() {
  // Every smaller level depends on the whole picture, so with mipmaps all of it is sent again.
  if (options_.mipmaps) staleTop_ = 0, staleBottom_ = height_;
  const int rows = staleBottom_ - staleTop_;
  const auto stale = pixels_.Pixels().subspan(staleTop_ * width_, rows * width_);
  std::vector<Pixel> sent(stale.size());
  std::ranges::transform(stale, sent.begin(), Premultiplied);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, staleTop_, width_, rows, GL_RGBA, GL_UNSIGNED_BYTE, sent.data());
  if (options_.mipmaps) SendSmallerLevels({width_, height_, std::move(sent)});
  staleTop_ = staleBottom_ = 0;
}

}  // namespace kestrow
