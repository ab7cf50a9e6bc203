#include "engine/render/model_picture.h"

#include <unordered_map>

#include "engine/base/guard.h"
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

/// Each pixel the mean of the two by two that it stands for.
Bitmap Halved(const Bitmap& large) {
  Bitmap half(large.Width() / 2, large.Height() / 2);
  HalveEvenly(large.Pixels(), large.Width(), large.Height(), half.Pixels());
  return half;
}

/// Drawn at twice the size and halved here, which smooths the edges as four samples a pixel would. Software
/// GL multisamples several times more slowly, most of all for the first pictures of a run.
Bitmap Develop(const WorldList& list, const Shot& shot, const PictureOptions& options) {
  const gl::StateScope restore;
  const gl::DrawTally ofTheFrame = gl::Tally();  // A picture is made once, and is no part of the view.
  const int width = 2 * options.width, height = 2 * options.height;
  gl::Target large;
  WorldPainter painter;
  large.Bind(width, height);
  gl::ClearColor(options.background);
  painter.Paint(list, shot);
  gl::Tally() = ofTheFrame;
  Bitmap picture = Halved(gl::ReadPixels(width, height));
  for (Pixel& pixel : picture.Pixels()) pixel = Unmultiplied(pixel);
  return picture;
}

Bitmap Photograph(const NodeTemplate& build, const PictureOptions& options) {
  Scene studio("Picture", SceneKind::Game);
  Node& root = studio.AddRoot("Model");
  BuildAside(build, root);
  const Quat rotation = FromEuler({options.pitch, options.yaw + 180, options.roll});
  WorldList list;
  GatherDrawables(root, {.rotation = rotation, .orthographic = true}, list);
  if (list.items.empty()) return {options.width, options.height, options.background};
  return Develop(list, Frame(list, rotation, options), options);
}

}  // namespace

Sprite PictureOf(NodeTemplate build, const PictureOptions& options) {
  const auto paint = [build = std::move(build), options] { return Photograph(build, options); };
  return {.texture = std::make_shared<Texture>(options.width, options.height, paint,
                                               TextureOptions{.mipmaps = true})};
}

Sprite PictureOf(const std::string& key, NodeTemplate build, const PictureOptions& options) {
  static std::unordered_map<std::string, Sprite> kept;
  Sprite& picture = kept[key];
  if (!picture) picture = PictureOf(std::move(build), options);
  return picture;
}

}  // namespace kestrow
