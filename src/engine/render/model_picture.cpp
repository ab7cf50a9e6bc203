#include "engine/render/model_picture.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <limits>
#include <unordered_map>

#include <fmt/core.h>

#include "engine/base/guard.h"
#include "engine/frame/frame_diary.h"
#include "engine/math/random.h"
#include "engine/render/drawable.h"
#include "engine/render/gl/state.h"
#include "engine/render/gl/target.h"
#include "engine/render/paint/world_painter.h"
#include "engine/scene/scene.h"

namespace kestrow {
namespace {

/// So that an outline is as bold on a picture as on a subject that fills a third of the screen.
constexpr float kUnitsHigh = 640;

/// Whether and when a picture is drawn must not change what a seeded game does.
void BuildAside(const NodeTemplate& build, Node& root) {
  const RandomSource rules = std::exchange(Random(), RandomSource());
  Guard("the picture", &root, [&] { build(root); });
  Random() = rules;
}

/// Stands back from the subject until `height` fills the field of view, and takes in `reach` on either side.
View Aim(Quat rotation, const PictureFocus& subject, float reach, const PictureOptions& options) {
  const bool flat = options.fieldOfView <= 0;
  const float half = flat ? subject.height / 2 : std::tan(options.fieldOfView * kDegToRad / 2);
  const float distance = flat ? 2 * reach : subject.height / 2 / half;
  return {.eye = subject.center - rotation * kForward * distance,
          .rotation = rotation,
          .orthographic = flat,
          .halfSize = Vec2(static_cast<float>(options.width) / options.height, 1) * half,
          .nearDepth = std::max(distance - reach, distance * 0.05f),
          .farDepth = distance + reach};
}

/// Centres and zooms on the vertices themselves: a box round a turned model would leave it small.
void FitTo(const WorldList& list, float margin, View& view) {
  Surface posed;
  for (const WorldItem& item : list.items) Bake(item, posed);
  const auto extent = [&] {
    Bounds seen;
    for (const SurfaceVertex& vertex : posed.vertices) seen.Add(view.Project(vertex.position));
    return seen;
  };
  const Vec3 middle = extent().Center();
  view.eye += view.PointAt(middle, middle.z) - view.PointAt({}, middle.z);
  const Bounds seen = extent();
  view.halfSize *= std::max({-seen.min.x, -seen.min.y, seen.max.x, seen.max.y, 1e-3f}) / (1 - 2 * margin);
}

Shot Frame(const WorldList& list, Quat rotation, const PictureOptions& options) {
  const Bounds all = list.TotalBounds();
  const float diameter = std::max(Length(all.Size()), 1e-3f);
  Shot shot{
      .view = Aim(rotation, options.focus.value_or(PictureFocus{all.Center(), diameter}), diameter, options),
      .lighting = options.lighting,
      .unitsHigh = kUnitsHigh};
  if (!options.focus) FitTo(list, options.margin, shot.view);
  shot.lighting.toSun = AngleAxis(options.yaw + 180, kUp) * options.lighting.toSun;
  if (shot.lighting.shadowReach > 0) shot.lighting.shadowReach = shot.view.farDepth * 1.25f;
  return shot;
}

/// Added light leaves no alpha behind, so it is given enough to carry its colour.
Pixel Unmultiplied(Pixel pixel) {
  if (pixel.a == 255) return pixel;  // Most of a picture; the sums below give them back unchanged.
  const std::uint8_t alpha = std::max({pixel.r, pixel.g, pixel.b, pixel.a});
  const auto whole = [&](int channel) {
    return static_cast<std::uint8_t>(alpha ? channel * 255 / alpha : 0);
  };
  return {whole(pixel.r), whole(pixel.g), whole(pixel.b), alpha};
}

/// Turned upright, with the colour of its edges restored. Touches nothing but the pixels, so it can run on a
/// thread of its own.
Bitmap Developed(Bitmap half, const std::function<void(Bitmap&)>& touchUp) {
  const int width = half.Width(), height = half.Height();
  const auto row = [&](int y) { return half.Pixels().begin() + y * width; };
  for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
  for (Pixel& pixel : half.Pixels()) pixel = Unmultiplied(pixel);
  if (touchUp) touchUp(half);
  return half;
}

/// About a millisecond and a half of placing on software GL.
constexpr std::size_t kTrianglesAStep = 6000;
/// Of the picture at twice its size: reading back a large one takes several milliseconds.
constexpr int kRowsAStep = 160;

/// A model's picture, made a step at a time: the model built, then framed, its triangles sent a few thousand
/// at a time into a target that keeps them between frames, its pixels read back a few rows at a time and
/// developed on a thread of their own. Drawn at twice the size and halved, which smooths the edges as four
/// samples a pixel would: software GL multisamples several times more slowly, most of all for the first
/// pictures of a run. A large picture is drawn, read and halved a band of rows at a time, so that neither its
/// target nor main memory ever holds it whole at twice its size.
class Darkroom final : public Painting {
 public:
  Darkroom(NodeTemplate build, const PictureOptions& options) : build_(std::move(build)), options_(options) {}

  Progress Advance() override {
    const DiaryTimer timer([this, stage = stage_] {
      static constexpr const char* kNames[] = {"build", "frame", "paint", "fill", "read", "develop", "done"};
      return fmt::format("model picture {}x{}: {}", options_.width, options_.height, kNames[int(stage)]);
    });
    switch (stage_) {
      case Stage::Build: Build(); break;
      case Stage::Frame: FrameModel(); break;
      case Stage::Paint: PaintSome(); break;
      case Stage::Fill:
        if (!large_->Exists()) return Restart();
        if (!filled_->Passed()) return Progress::Waiting;
        filled_.reset();
        stage_ = Stage::Read;
        break;
      case Stage::Read: ReadSome(); break;
      case Stage::Develop:
        if (developed_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
          return Progress::Waiting;
        picture_ = developed_.get();
        stage_ = Stage::Done;
        break;
      case Stage::Done: break;
    }
    return stage_ == Stage::Done ? Progress::Done : Progress::Stepped;
  }

  Bitmap Finish() override {
    whole_ = true;
    while (stage_ != Stage::Done) {
      if (stage_ == Stage::Develop) {
        picture_ = developed_.get();
        stage_ = Stage::Done;
      } else if (stage_ == Stage::Fill && large_->Exists()) {
        filled_.reset();
        stage_ = Stage::Read;
      } else if (stage_ == Stage::Fill) {
        Restart();
      } else {
        Advance();
      }
    }
    return std::move(picture_);
  }

 private:
  enum class Stage { Build, Frame, Paint, Fill, Read, Develop, Done };

  int Width() const { return 2 * options_.width; }
  int Height() const { return 2 * options_.height; }

  void Build() {
    studio_ = std::make_unique<Scene>("Picture", SceneKind::Game);
    BuildAside(build_, studio_->AddRoot("Model"));
    stage_ = Stage::Frame;
  }

  void FrameModel() {
    const Quat rotation = FromEuler({options_.pitch, options_.yaw + 180, options_.roll});
    GatherDrawables(studio_->Top(), {.rotation = rotation, .orthographic = true}, list_);
    if (list_.items.empty()) {
      picture_ = {options_.width, options_.height, options_.background};
      Clear();
      stage_ = Stage::Done;
      return;
    }
    shot_ = Frame(list_, rotation, options_);
    stage_ = Stage::Paint;
  }

  /// Rows of the picture at twice its size that the target holds: even, as the height is, and as few bands
  /// as the pixels a band allow, shared out evenly.
  int BandRows() const {
    const int most = std::max(2, options_.pixelsABand / Width() / 2 * 2);
    const int bands = (Height() + most - 1) / most;
    return ((Height() + bands - 1) / bands + 1) / 2 * 2;
  }

  /// The first step of a band clears the target and sets the painter up; each later one sends some triangles.
  void PaintSome() {
    const gl::StateScope restore;
    const gl::DrawTally ofTheFrame = gl::Tally();  // A picture is made once, and is no part of the view.
    if (!large_ || !large_->Exists()) {
      large_ = std::make_unique<gl::Target>();
      painter_ = std::make_unique<WorldPainter>();
      begun_ = false;
    }
    large_->Bind(Width(), BandRows());
    // The band's rows of the whole picture, in its points: the last band may reach past its top.
    Shot band = shot_;
    band.rows = Vec2(bandFirst_, bandFirst_ + BandRows()) / static_cast<float>(Height()) * 2.0f - 1.0f;
    if (!begun_) {
      gl::ClearColor(options_.background);
      painter_->Begin(list_, band);
      begun_ = true;
    } else {
      const std::size_t triangles = whole_ ? std::numeric_limits<std::size_t>::max() : kTrianglesAStep;
      if (painter_->Continue(band, triangles)) {
        begun_ = false;
        // Software GL fills what was sent on other threads, while this one goes on with the frame.
        if (!whole_) filled_.emplace();
        stage_ = whole_ ? Stage::Read : Stage::Fill;
      }
    }
    gl::Tally() = ofTheFrame;
  }

  /// The context was lost with what had been drawn: the band under way is drawn again.
  Progress Restart() {
    if (filled_) filled_->Forget();
    filled_.reset();
    rowsRead_ = bandFirst_;
    begun_ = false;
    stage_ = Stage::Paint;
    return Progress::Stepped;
  }

  void ReadSome() {
    if (!large_->Exists()) {
      Restart();
      return;
    }
    const gl::StateScope restore;
    large_->Bind(Width(), BandRows());
    if (rowsRead_ == 0) {
      half_ = Bitmap(options_.width, options_.height);
      readBack_.resize(static_cast<std::size_t>(kRowsAStep) * Width());
    }
    const int bandEnd = std::min(bandFirst_ + BandRows(), Height());
    // Each few rows are halved as soon as they are read, so that the picture at twice its size is never held
    // whole.
    do {
      const int rows = std::min(kRowsAStep, bandEnd - rowsRead_);  // Even, as the bands are.
      gl::ReadRows(Width(), rowsRead_ - bandFirst_, rows, readBack_.data());
      HalveEvenly({readBack_.data(), static_cast<std::size_t>(rows) * Width()}, Width(), rows,
                  half_.Pixels().subspan(static_cast<std::size_t>(rowsRead_ / 2) * options_.width));
      rowsRead_ += rows;
    } while (whole_ && rowsRead_ < bandEnd);
    if (rowsRead_ < bandEnd) return;
    if (rowsRead_ < Height()) {
      bandFirst_ = rowsRead_;
      stage_ = Stage::Paint;
      return;
    }
    readBack_ = {};
    Clear();
    if (whole_) {
      picture_ = Developed(std::move(half_), options_.touchUp);
      stage_ = Stage::Done;
    } else {
      developed_ = std::async(std::launch::async, Developed, std::move(half_), options_.touchUp);
      stage_ = Stage::Develop;
    }
  }

  /// What the drawing needed, let go as soon as the pixels are read.
  void Clear() {
    painter_.reset();
    large_.reset();
    list_ = {};
    studio_.reset();
  }

  NodeTemplate build_;
  PictureOptions options_;
  Stage stage_ = Stage::Build;
  bool whole_ = false;             ///< Each step does all it can: the picture is wanted now.
  std::unique_ptr<Scene> studio_;  ///< Its own scene, which never becomes active.
  WorldList list_;                 ///< Borrows from the studio's nodes.
  Shot shot_;
  std::unique_ptr<gl::Target> large_;
  std::optional<gl::Fence> filled_;
  std::unique_ptr<WorldPainter> painter_;
  bool begun_ = false;    ///< The painter has been set up for the band under way.
  int bandFirst_ = 0;     ///< The band's first row of the picture at twice its size, from the bottom.
  PixelBuffer readBack_;  ///< Read back at twice the size, a few rows at a time.
  Bitmap half_;           ///< Halved as read: the bottom row first.
  int rowsRead_ = 0;
  std::future<Bitmap> developed_;
  Bitmap picture_;
};

}  // namespace

Sprite PictureOf(NodeTemplate build, const PictureOptions& options) {
  PaintingMaker painting = [build = std::move(build), options] {
    return std::make_unique<Darkroom>(build, options);
  };
  return {.texture = std::make_shared<Texture>(options.width, options.height, std::move(painting),
                                               TextureOptions{.mipmaps = true})};
}

Sprite PictureOf(const std::string& key, NodeTemplate build, const PictureOptions& options) {
  static std::unordered_map<std::string, Sprite> kept;
  Sprite& picture = kept[key];
  if (!picture) picture = PictureOf(std::move(build), options);
  return picture;
}

}  // namespace kestrow
