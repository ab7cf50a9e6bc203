#include "engine/render/texture.h"

#include <bit>
#include <chrono>
#include <future>
#include <thread>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include "engine/base/worker.h"
#include "engine/frame/frame_diary.h"
#include "engine/math/vector.h"
#include "engine/render/gl/state.h"
#include "engine/render/mip_levels.h"

namespace kestrow {
namespace {

Pixel Premultiplied(Pixel pixel) {
  if (pixel.a == 255) return pixel;  // Most pixels; the sum below gives them back unchanged.
  if (pixel.a == 0) return {};       // As the sum would give.
  const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
  return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

void Send(int index, const MipLevel& level, RowSpan rows) {
  if (rows.top >= rows.bottom) return;
  glTexSubImage2D(GL_TEXTURE_2D, index, 0, rows.top, level.width, rows.bottom - rows.top, GL_RGBA,
                  GL_UNSIGNED_BYTE, level.Row(rows.top));
}

/// An atlas's page fills from the top: below its last row that shows anything it is clear on every level.
int RowsInUse(const Bitmap& pixels) {
  const std::span<const Pixel> all = pixels.Pixels();
  const auto last = std::find_if(all.rbegin(), all.rend(), [](Pixel pixel) { return pixel.a != 0; });
  return pixels.Width() ? static_cast<int>((all.rend() - last + pixels.Width() - 1) / pixels.Width()) : 0;
}

/// All the levels of a picture as the card takes them, the picture itself first, of which rows from
/// `rowsInUse` down are clear. Touches nothing else, so it can run on a thread of its own.
std::vector<MipLevel> LevelsOf(const Bitmap& pixels, bool mipmaps, int rowsInUse) {
  const std::span<const Pixel> all = pixels.Pixels();
  std::vector<MipLevel> levels(1, MipLevel{pixels.Width(), pixels.Height()});
  levels[0].pixels.resize(all.size());
  std::transform(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(rowsInUse) * pixels.Width(),
                 levels[0].pixels.begin(), Premultiplied);
  if (!mipmaps) return levels;
  std::vector<MipLevel> smaller = SmallerLevels(levels[0], rowsInUse);
  levels.insert(levels.end(), std::move_iterator(smaller.begin()), std::move_iterator(smaller.end()));
  return levels;
}

bool IsReady(const std::future<std::vector<MipLevel>>& levels) {
  return levels.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

/// Works out pictures' levels on a thread of its own, in the order asked for. Unlike `std::async`'s, the
/// futures that it gives do not wait for the work when they are let go, as when the pixels change meanwhile.
/// It lives as long as the process and is joined as the process ends, finishing the picture in hand and
/// dropping the rest, so that no work is left running while the rest is torn down.
class LevelMaker {
 public:
  using Task = std::packaged_task<std::vector<MipLevel>()>;

  std::future<std::vector<MipLevel>> Ask(Task task) {
    std::future<std::vector<MipLevel>> levels = task.get_future();
    worker_.Ask([task = std::make_shared<Task>(std::move(task))] { (*task)(); });
    return levels;
  }

 private:
  Worker worker_;
};

std::future<std::vector<MipLevel>> LevelsAside(const Bitmap& pixels, bool mipmaps) {
  static LevelMaker maker;
  // Only the rows in use are copied: the clear ones below them take no memory in the copy nor in its levels.
  const int rowsInUse = RowsInUse(pixels);
  Bitmap inUse(pixels.Width(), pixels.Height());
  std::copy_n(pixels.Pixels().begin(), static_cast<std::ptrdiff_t>(rowsInUse) * pixels.Width(),
              inUse.Pixels().begin());
  return maker.Ask(LevelMaker::Task(
      [inUse = std::move(inUse), mipmaps, rowsInUse] { return LevelsOf(inUse, mipmaps, rowsInUse); }));
}

std::vector<std::weak_ptr<Texture>>& SentAhead() {
  static std::vector<std::weak_ptr<Texture>> textures;
  return textures;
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

bool Texture::IsPainted() const {
  return (hasPixels_ && !(makePainting_ && prepared_.valid())) || object_.Exists();
}

bool Texture::IsReadyToSend() const { return prepared_.valid() && IsReady(prepared_); }

void Texture::SendAhead(const std::shared_ptr<Texture>& texture) {
  if (texture->object_.Exists() || !texture->hasPixels_) return;
  const auto same = [&](const std::weak_ptr<Texture>& ahead) { return ahead.lock() == texture; };
  if (std::ranges::none_of(SentAhead(), same)) SentAhead().push_back(texture);
}

void Texture::SendTheOnesAhead() {
  std::erase_if(SentAhead(), [](const std::weak_ptr<Texture>& ahead) {
    const std::shared_ptr<Texture> texture = ahead.lock();
    if (!texture || texture->object_.Exists() || !texture->hasPixels_) return true;
    if (!texture->prepared_.valid())
      texture->prepared_ = LevelsAside(texture->pixels_, texture->options_.mipmaps);
    if (!IsReady(texture->prepared_)) return false;
    const gl::StateScope restore;
    texture->Bind();
    return true;
  });
}

void Texture::PaintNow() {
  if (!IsPainted()) Pixels();
}

void Texture::MakeLevelsAside() {
  if (hasPixels_ && !object_.Exists() && !prepared_.valid())
    prepared_ = LevelsAside(pixels_, options_.mipmaps);
}

Progress Texture::PaintSomeMore() {
  if (prepared_.valid()) return IsReady(prepared_) ? Progress::Done : Progress::Waiting;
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
  // Made on a thread of their own while this one goes on with its frames, and sent whole when ready.
  prepared_ = LevelsAside(pixels_, options_.mipmaps);
  return Progress::Waiting;
}

const Bitmap& Texture::Pixels() {
  if (!hasPixels_) {
    const DiaryTimer timer([this] { return fmt::format("picture {}x{} painted", width_, height_); });
    pixels_ = Bitmap(width_, height_);  // What remains, and stays, if the painter throws.
    hasPixels_ = true;
    auto paint = std::exchange(paint_, nullptr);
    Bitmap painted = paint();
    // Taken as it is where it fits, so that a large picture is not held twice meanwhile.
    if (painted.Width() == width_ && painted.Height() == height_) {
      pixels_ = std::move(painted);
    } else {
      pixels_.Paste(painted, 0, 0);
    }
    paint_ = std::move(paint);
  }
  return pixels_;
}

void Texture::KeepPixels() {
  Pixels();
  prepared_ = {};  // Made of pixels that are about to change.
  paint_ = nullptr;
  makePainting_ = nullptr;
  writtenTo_ = true;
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
  const DiaryTimer timer([this, top = staleTop_, bottom = staleBottom_] {
    return fmt::format("texture {}x{}{} sent, rows {} to {}", width_, height_,
                       options_.mipmaps ? " with levels" : "", top, bottom);
  });
  const RowSpan stale{staleTop_, staleBottom_};
  staleTop_ = staleBottom_ = 0;
  if (stale == RowSpan{0, height_} || (options_.mipmaps && smaller_.empty())) {
    SendWhole();
    return;
  }
  // Every smaller level depends on the whole picture, but a row of one only on a few rows of the next larger:
  // a picture that is written to keeps its smaller levels, so that a patch sends only the rows it changes.
  const RowSpan read = options_.mipmaps ? RowsToRead(height_, stale) : stale;
  MipLevel base{width_, height_, read.top};
  const auto rows = pixels_.Pixels().subspan(static_cast<std::size_t>(read.top) * width_,
                                             static_cast<std::size_t>(read.bottom - read.top) * width_);
  base.pixels.resize(rows.size());
  std::ranges::transform(rows, base.pixels.begin(), Premultiplied);
  Send(0, base, stale);
  if (!options_.mipmaps) return;
  const std::vector<RowSpan> made = RemakeRows(base, stale, smaller_);
  for (std::size_t i = 0; i < made.size(); ++i) Send(static_cast<int>(i) + 1, smaller_[i], made[i]);
}

void Texture::SendWhole() {
  const auto make = [this] {
    const DiaryTimer timer([this] { return fmt::format("levels of {}x{} made", width_, height_); });
    return LevelsOf(pixels_, options_.mipmaps, RowsInUse(pixels_));
  };
  std::vector<MipLevel> levels = prepared_.valid() ? prepared_.get() : make();
  for (std::size_t i = 0; i < levels.size(); ++i) Send(static_cast<int>(i), levels[i], {0, levels[i].height});
  // Only a picture that is written to needs them again.
  if (writtenTo_ && options_.mipmaps)
    smaller_.assign(std::move_iterator(levels.begin() + 1), std::move_iterator(levels.end()));
}

}  // namespace kestrow
