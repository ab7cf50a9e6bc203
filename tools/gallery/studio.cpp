/*
 * Turns scene builders into captioned pictures on a contact sheet. Photo and Film share
 * TakePictures, which spawns a model, fits a camera, sun and floor to it and crops each picture
 * from a taller screen; Screenshot keeps the whole screen and leaves the camera to the builder.
 * Both get their pixels from Capture and hand them to Add, which puts a caption strip below. The
 * window size is shared state that captions change too, so it is set again before each capture.
 */
#include "gallery/studio.h"

#include "art/model/model_cache.h"
#include "engine/engine.h"
#include "engine/frame/screen.h"
#include "engine/frame/time.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/shape.h"

namespace kestrow::gallery {
namespace {

constexpr float kLens = 24;  // Degrees across the picture's height.
constexpr int kCaptionHeight = 24;
// Leaves 12% of room: along the tighter side the subject fills about 1 / 1.12, or 89%, of the
// picture.
constexpr float kMargin = 1.12f;

/// The screen is never wider than 3:4, so a wider picture is the middle of a taller one.
int ScreenHeightFor(const Shot& shot) { return std::max(shot.height, shot.width * 16 / 9); }

// Without any mesh bounds, a box 2 units wide standing on the ground is used, so the camera still
// gets a sensible distance.
Bounds BoundsOf(Node& model) {
  Bounds bounds;
  for (MeshRenderer* renderer : model.FindAll<MeshRenderer>()) bounds.Add(renderer->WorldBounds());
  return bounds.Empty() ? Bounds{{-1, 0, -1}, {1, 2, 1}} : bounds;
}

// Measures the subject along the camera's own axes, then backs off until the tighter of height and
// width fits. For half sizes of 1, 1, 1 in a 276 by 300 picture, the width decides: 1.12 * 1.087 /
// tan(12°) + 0.3 is about 6.03.
void AddCamera(Scene& scene, const Bounds& subject, const Shot& shot) {
  const Quat facing = FromEuler({shot.pitch, 180 + shot.yaw, 0});
  const Vec3 half = subject.Transformed(glm::mat4_cast(Inverse(facing))).Size() * 0.5f;
  const float slope = std::tan(kLens / 2 * kDegToRad);
  const float distance =
      kMargin * std::max(half.y, half.x * shot.height / shot.width) / slope + half.z * 0.3f;

  Node& node = scene.AddRoot("Camera").SetRotation(facing);
  Camera& camera = node.SetPosition(subject.Center() - node.Forward() * distance).Add<Camera>();
  // The camera renders the taller screen, so its angle is widened until the cropped middle spans
  // kLens again: 276 by 300 needs 490 rows, which gives about 38 degrees instead of 24.
  camera.fieldOfView = 2 * std::atan(slope * ScreenHeightFor(shot) / shot.height) * kRadToDeg;
  camera.nearDepth = distance * 0.3f;
  camera.farDepth = distance * 40;
  LightingOf(scene).toSun = SunOverShoulder(180 + shot.yaw);
  LightingOf(scene).shadowReach = (distance + half.z) * 1.5f;
}

void AddFloor(Scene& scene, const Bounds& subject) {
  const auto floor = CachedMesh("gallery/floor", [](Model& m) {
    m.Box({400, 1, 400}, Rgb(0xb9c6e2)).Round(0).At(0, -0.5f, 0);
  });
  // Dips of up to 0.15 below zero sink into the floor; a model reaching down to -0.5 lowers the
  // floor to -0.5.
  const float level = subject.min.y < -0.15f ? subject.min.y : 0;
  scene.AddRoot("Floor", {.position = kUp * level}).Add<MeshRenderer>(floor).castsShadow = false;
}

void Close(Scene& scene) {
  Scenes::Unload(scene);
  Engine::Current().Frame();
}

}  // namespace

void Studio::Photo(const std::string& caption, const NodeTemplate& build, const Shot& shot) {
  TakePictures(caption, build, 0, 1, shot);
}

void Studio::Film(const std::string& caption, const NodeTemplate& build, float seconds, int frames,
                  const Shot& shot) {
  NewRow();
  TakePictures(caption, build, seconds, frames, shot);
  NewRow();
}

void Studio::TakePictures(const std::string& caption, const NodeTemplate& build, float seconds, int frames,
                          const Shot& shot) {
  Scene& scene = Scenes::Open("Studio");
  Node& model = scene.Spawn("Model", build);
  // Measured before any frame has run and kept for the whole film, so a model that later moves
  // away is not followed unless the shot gives a frame.
  const Bounds subject = shot.frame ? *shot.frame : BoundsOf(model);
  AddCamera(scene, subject, shot);
  if (shot.floor) AddFloor(scene, subject);

  const int screenHeight = ScreenHeightFor(shot);
  for (int i = 0; i < frames; ++i) {
    Bitmap picture(shot.width, shot.height);
    // Steps are seconds / frames, so the last picture falls one step before the end: 2 seconds in
    // 4 frames are taken at about 0, 0.5, 1 and 1.5 after the first.
    const float wait = i == 0 ? shot.afterSeconds : seconds / frames;
    // The offset is zero or negative and cuts equal bands off top and bottom: (300 - 490) / 2
    // drops 95 rows above.
    picture.Paste(Capture(shot.width, screenHeight, wait), 0, (shot.height - screenHeight) / 2);
    Add(i == 0 ? caption : "", picture);
  }
  Close(scene);
}

void Studio::Screenshot(const std::string& caption, const SceneBuilder& build, const Shot& shot) {
  // Set before the scene opens, because the last caption left the window at its own size and the
  // builder would lay out for that.
  Screen::SetWindowPixels(shot.width, shot.height);
  Scene& scene = Scenes::Open("Studio", build);
  Add(caption, Capture(shot.width, shot.height, shot.afterSeconds));
  Close(scene);
}

void Studio::Add(const std::string& caption, const Bitmap& picture) {
  Bitmap cell(picture.Width(), picture.Height() + kCaptionHeight);
  cell.Paste(picture, 0, 0);
  if (!caption.empty()) cell.Paste(DrawCaption(caption, picture.Width()), 0, picture.Height());
  sheet_.Add(std::move(cell));
}

// Drawn as the top of a screen of its own, over whatever scene is being photographed.
Bitmap Studio::DrawCaption(const std::string& caption, int width) {
  const int height = ScreenHeightFor({.width = width, .height = 1});
  Screen::SetWindowPixels(width, height);
  const float tall = kCaptionHeight / Screen::PixelsPerUnit();
  const SceneKind kind = Scenes::IsGameSuspended() ? SceneKind::Overlay : SceneKind::Game;
  Node& canvas = AddCanvas(Scenes::Open("Caption", {}, kind), "Caption", std::numeric_limits<int>::max());
  Node& bar = AddRect(canvas, "Bar", {.anchors = anchor::kTopEdge, .size = {0, tall}, .pivot = {0.5f, 1}});
  bar.Add<Shape>(BoxStyle{.fill = Rgb(0x24356b)});
  AddLabel(bar, "Text", Stretched(), caption, {.format = {.size = tall * 0.62f, .wrap = false}});

  context_.Resize(width, height);
  // Draws without running an engine frame, so captions take no time from the scene being filmed.
  Renderer::Current().Draw();
  Bitmap strip(width, kCaptionHeight);
  strip.Paste(context_.Capture(), 0, 0);
  Scenes::Unload(canvas.GetScene());
  canvas.DestroyNow();
  return strip;
}

Bitmap Studio::Capture(int width, int height, float afterSeconds) {
  Screen::SetWindowPixels(width, height);
  for (int left = RoundToInt(afterSeconds * kFramesPerSecond); left > 1; --left) Engine::Current().Frame();
  context_.Resize(width, height);
  Engine::Current().Frame([] { Renderer::Current().Draw(); });
  return context_.Capture();
}

std::vector<std::filesystem::path> Studio::Save(const std::string& name) {
  return std::exchange(sheet_, {}).Save(folder_, name);
}

}  // namespace kestrow::gallery
