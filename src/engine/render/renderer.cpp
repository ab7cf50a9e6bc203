#include "engine/render/renderer.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/frame/frame_diary.h"
#include "engine/frame/screen.h"
#include "engine/frame/time.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/gl/state.h"
#include "engine/render/paint/world_painter.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/texture.h"
#include "engine/render/world_cover.h"
#include "engine/scene/scenes.h"

namespace kestrow {
namespace {

/// What pictures made in steps may add to a frame. A step that begins within it may end a little beyond.
constexpr double kSecondsOnStepsAFrame = 0.003;
/// The same while the world is covered, which spares a frame far more than this, as under an end panel.
constexpr double kSecondsOnStepsACoveredFrame = 0.006;

/// The pixels of the world drawn out of sight, in the corner of the window that a cover hides.
constexpr int kWarmUpPixels = 8;

bool HidesThoseBelow(const Camera* camera) { return camera->sky && camera->viewport == Rect{{0, 0}, {1, 1}}; }

std::vector<Camera*> CamerasThatShow() {
  std::vector<Camera*> cameras;
  for (Camera* camera : Camera::Running()) {
    if (HidesThoseBelow(camera)) cameras.clear();
    if (camera->viewport.Size().x > 0 && camera->viewport.Size().y > 0) cameras.push_back(camera);
  }
  return cameras;
}

/// `part` is in fractions of `screen`, which is in pixels.
void SetViewport(Rect screen, Rect part) {
  const glm::ivec2 min = glm::round(screen.min + part.min * screen.Size());
  const glm::ivec2 max = glm::round(screen.min + part.max * screen.Size());
  glViewport(min.x, min.y, max.x - min.x, max.y - min.y);
}

WorldList Gather(const Camera& camera, const View& view) {
  const DiaryTimer timer([] { return std::string("world: gathered"); });
  WorldList list;
  for (const Scene* scene : Scenes::All()) GatherDrawables(scene->Top(), view, list, camera.layers);
  return list;
}

}  // namespace

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::Draw() {
  hasPaintedPicture_ = false;
  SpriteAtlas::WriteThoseMadeElsewhere();
  struct Drawing {
    Drawing() { drawing_ = true; }
    ~Drawing() { drawing_ = false; }
  } const drawing;
  if (spreadsPictures && !Scenes::IsLoadFrame()) {
    const DiaryTimer timer([] { return std::string("pictures' steps"); });
    Texture::SendTheOnesAhead();
    PaintQueuedPictures();
  }
  gl::Tally() = {};
  ReleaseUnusedMeshes();
  const auto overlay = [this] {
    SetViewport(Screen::Viewport(), {{0, 0}, {1, 1}});
    if (!paintOverlay) return gl::HiddenParts{};
    const DiaryTimer timer([] { return std::string("UI"); });
    return paintOverlay();
  };
  bool drewOverlay = false;
  if (!WorldCover::AnyRuns()) {
    drewOverlay = DrawWorld(overlay);
  } else {
    // A cover hides the world, but not what the frame held before, which in a window may be anything: bars
    // beside it, or on a desktop that composes windows, pixels that show what lies behind the window.
    gl::ClearColor(kBlack);
    drewOverlay = WorldCover::OnlyWarmingRun() && WarmUpWorld(overlay);
  }
  if (!drewOverlay) overlay();
  stats_ = gl::Tally();
}

bool Renderer::DrawWorld(const std::function<gl::HiddenParts()>& overlay) {
  const std::vector<Camera*> cameras = CamerasThatShow();
  const auto draw = [&] { DrawCameras(cameras, Screen::Viewport(), nullptr); };
  if (quality != Quality::High || cameras.empty()) {
    draw();
    return false;
  }
  const glm::ivec2 window = Screen::WindowPixels();
  // Multisampling on the processor costs more than the rest of the frame together.
  if (gl::IsSoftware()) {
    smooth_.DrawFiltered(window.x, window.y, draw, overlay);
    return true;
  }
  smooth_.DrawSmoothly(window.x, window.y, draw);
  return false;
}

// Drawn a few pixels large, the world costs little more than its vertices, and each frame meets at most one
// kind of draw that software GL has still to compile, so that the frame that lifts the cover finds them all
// ready. A frame that loads a scene has spent its time already. On a graphics card compiling costs little.
bool Renderer::WarmUpWorld(const std::function<gl::HiddenParts()>& overlay) {
  const std::vector<Camera*> cameras = CamerasThatShow();
  if (!gl::IsSoftware() || cameras.empty() || Scenes::IsLoadFrame()) return false;
  warmUp_.NextFrame();
  warmedFrame_ = Time::Frame();
  const auto draw = [&] { DrawCameras(cameras, {{0, 0}, {kWarmUpPixels, kWarmUpPixels}}, &warmUp_); };
  if (quality == Quality::Low) {
    draw();
    return false;
  }
  // Into the frame's own target, which then need not be made again, and whose smoothing, with the overlay's
  // layer, is a kind of draw too.
  const glm::ivec2 window = Screen::WindowPixels();
  if (warmUp_.Admits({&smooth_, 0})) {
    // The corner that the world is drawn into lies beneath the cover, and is drawn whatever hides it.
    smooth_.DrawFiltered(window.x, window.y, draw, [&] {
      overlay();
      return gl::HiddenParts{};
    });
    return true;
  }
  const gl::TargetScope outer;
  smooth_.BindPicture(window.x, window.y, true, gl::BoundDepth(window.x, window.y));
  draw();
  return false;
}

// The first frame after a scene's build meets the overlay's programs and pictures' settings for the first
// time, and software GL would compile code for each of them inside it: they are met while the scene is built.
void Renderer::WhileBuilding(const std::function<void()>& build) {
  if (hasMetOverlayKinds_ || !context || !meetOverlayKinds || !gl::IsSoftware()) return build();
  hasMetOverlayKinds_ = gl::LendWhile(*context, meetOverlayKinds, build);
}

bool Renderer::IsWorldWarm() const { return warmUp_.HeldNothingBack() || warmedFrame_ + 1 < Time::Frame(); }

bool Renderer::Affords(const std::shared_ptr<Texture>& texture) {
  if (texture->IsPainted() || !spreadsPictures) return true;
  if (!texture->PaintsInSteps()) {
    // A scene's first frame is long enough already, and a splash or a curtain hides it.
    return !Scenes::IsLoadFrame() && !std::exchange(hasPaintedPicture_, true);
  }
  const auto same = [&](const std::weak_ptr<Texture>& queued) { return queued.lock() == texture; };
  if (std::ranges::none_of(queued_, same)) queued_.push_back(texture);
  return false;
}

// At the start of a frame the drawing threads may still be filling the last one. A picture is read back only
// once the fence after its own drawing has passed (`Progress::Waiting` until then), so that the read waits
// for nothing else, and what its steps send is filled while this thread goes on with the frame.
void Renderer::PaintQueuedPictures() {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  const auto spent = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
  const double budget = WorldCover::AnyRuns() ? kSecondsOnStepsACoveredFrame : kSecondsOnStepsAFrame;
  // Those whose levels were made meanwhile go first, so that none waits behind the steps of another.
  std::erase_if(queued_, [](const std::weak_ptr<Texture>& queued) {
    const std::shared_ptr<Texture> texture = queued.lock();
    if (!texture || !texture->IsReadyToSend()) return !texture;
    const gl::StateScope restore;
    texture->Bind();
    return true;
  });
  for (std::size_t i = 0; i < queued_.size() && spent() < budget;) {
    const std::shared_ptr<Texture> texture = queued_[i].lock();
    const Progress progress = texture->PaintSomeMore();
    if (progress == Progress::Done) {
      const gl::StateScope restore;
      texture->Bind();  // Sent to the card now, with what is left of this frame's time.
      queued_.erase(queued_.begin() + static_cast<std::ptrdiff_t>(i));
    } else if (progress == Progress::Waiting) {
      ++i;
    }
  }
}

void Renderer::DrawCameras(const std::vector<Camera*>& cameras, Rect screen, WarmUp* warmUp) {
  const bool hasBars = Screen::Viewport().Size() != Screen::WindowPixels();
  if (hasBars || cameras.empty() || !HidesThoseBelow(cameras.front())) gl::ClearColor(kBlack);
  // A camera that no longer shows takes its shadow map with it.
  std::erase_if(painters_, [&](const auto& painter) {
    return std::ranges::find(cameras, painter.first) == cameras.end();
  });
  for (const Camera* camera : cameras) DrawCamera(*camera, screen, warmUp);
}

WorldPainter& Renderer::PainterFor(const Camera& camera) {
  const auto found = std::ranges::find(painters_, &camera, [](const auto& painter) { return painter.first; });
  if (found != painters_.end()) return *found->second;
  return *painters_.emplace_back(&camera, std::make_unique<WorldPainter>()).second;
}

void Renderer::DrawCamera(const Camera& camera, Rect screen, WarmUp* warmUp) {
  Shot shot{.view = camera.GetView(),
            .lighting = LightingOf(camera.GetNode().GetScene()),
            .sky = camera.sky,
            .unitsHigh = camera.ScreenRect().Size().y,
            .seconds = static_cast<float>(Time::Now()),
            .warmUp = warmUp};
  if (quality == Quality::Low) shot.lighting.shadowReach = 0;
  SetViewport(screen, camera.viewport);
  const DiaryTimer timer([] { return std::string("world"); });
  PainterFor(camera).Paint(Gather(camera, shot.view), shot);
  if (paintInWorld) paintInWorld(camera);
}

}  // namespace kestrow
