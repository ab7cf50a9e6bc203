/*
 * Gathers the graphics of user-interface layers into a draw list, uploads its vertices and indices
 * together, and draws them batch by batch with the shader that each batch names. Overlay layers
 * share one flush, while each world layer in view gets its own, because its matrix differs. Flush
 * empties the list for the next gathering, so anything else wanted from the list must be read
 * first. Colours carry their alpha multiplied in, from the vertices through to the blending.
 */
#include "engine/ui/paint/painter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/frame/screen.h"
#include "engine/render/camera.h"
#include "engine/render/gl/state.h"
#include "engine/render/renderer.h"
#include "engine/render/view.h"
#include "engine/text/glyph_picture.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layers.h"

namespace kestrow {
namespace {

// The locations follow the order in VertexLayout. The flat outputs come from a single vertex of
// each triangle, so its corners must agree on them; uv and color are interpolated.
constexpr const char* kVertexShader = R"(
uniform mat4 canvasToClip;
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec4 inOutlineColor;
layout(location = 4) in vec4 inBox;
layout(location = 5) in float inAmount;
out vec2 uv;
out vec4 color;
flat out vec4 outlineColor;
flat out vec4 box;
flat out float amount;
void main() {
  gl_Position = canvasToClip * vec4(inPosition, 0.0, 1.0);
  uv = inUv;
  color = inColor;
  outlineColor = inOutlineColor;
  box = inBox;
  amount = inAmount;
})";

constexpr const char* kFragmentInputs = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
flat in vec4 outlineColor;
flat in vec4 box;
flat in float amount;
out vec4 result;
)";

constexpr const char* kFlat = "result = color;";

// Here depth is the distance inwards from the rounded edge, negative outside. With a straight half
// of (40, 10) and a radius of 5, the point (43, 0) gives beyond = (3, -10) and depth = 5 - 3 = 2.
// At one unit to a pixel without blur, sharpness is 1 / 1.2, so the edge fades between depths of
// about -0.72 and 0.72; blur widens that. The second smoothstep does the same box.w further in,
// where the outline gives way to the fill.
constexpr const char* kBox = R"(
  vec2 beyond = abs(uv) - box.xy;
  float depth = box.z - length(max(beyond, 0.0)) - min(max(beyond.x, beyond.y), 0.0);
  float sharpness = 1.0 / (0.6 * (length(dFdx(uv)) + length(dFdy(uv))) + amount);
  float inside = smoothstep(-0.6, 0.6, depth * sharpness);
  float filled = smoothstep(-0.6, 0.6, (depth - box.w) * sharpness);
  result = mix(outlineColor, color, filled) * inside;
)";

constexpr const char* kPicture = R"(
  vec4 texel = texture(picture, uv);
  result = vec4(mix(texel.rgb, vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11))), amount), texel.a) * color;
)";

// The edge is as soft as a pixel is wide. The field's own slope would not tell that: it is flat along the
// middle of every thin stroke.
const std::string kField = "const float reach = " + std::to_string(kFieldReachPixels) + R"(.0;
  vec2 texel = uv * vec2(textureSize(picture, 0));
  float texelsPerPixel = 0.5 * (length(dFdx(texel)) + length(dFdy(texel)));
  float depth = (texture(picture, uv).a - amount) * 2.0 * reach;
  result = color * clamp(depth / texelsPerPixel + 0.5, 0.0, 1.0);
)";

gl::Program MakeProgram(const std::string& body) {
  return {kVertexShader, std::string(kFragmentInputs) + "void main() {" + body + "}"};
}

std::vector<gl::Attribute> VertexLayout() {
  return {{offsetof(UiVertex, position), 2},    {offsetof(UiVertex, uv), 2},
          {offsetof(UiVertex, color), 4, true}, {offsetof(UiVertex, outlineColor), 4, true},
          {offsetof(UiVertex, box), 4},         {offsetof(UiVertex, amount), 1}};
}

/// In the canvas's plane.
Bounds VerticesBounds(const std::vector<UiVertex>& vertices) {
  Bounds bounds;
  for (const UiVertex& vertex : vertices) bounds.Add(Vec3(vertex.position, 0));
  return bounds;
}

}  // namespace

gl::HiddenParts PartsCoveredBy(std::span<const Rect> opaque, glm::ivec2 window) {
  gl::HiddenParts hidden;
  for (const Rect& rect : opaque) {
    // The pixels whose middles it holds.
    const gl::PixelBox box{glm::ceil(rect.min - 0.5f), glm::ceil(rect.max - 0.5f)};
    // A middle on the lower edge counts and one on the upper edge does not: 0.5 to 2.5 gives
    // pixels 0 and 1, so rects that touch share none.
    if (!box.IsEmpty()) hidden.boxes.push_back(box);
    if (rect.min.x > 0 || rect.max.x < static_cast<float>(window.x)) continue;
    // Rows round inwards: a strip from 0 up to 40.7 hides 40 rows, though its box reaches 41 and
    // so survives the erasing below.
    if (rect.min.y <= 0) hidden.bottom = std::max(hidden.bottom, static_cast<int>(std::floor(rect.max.y)));
    if (rect.max.y >= static_cast<float>(window.y)) {
      hidden.top = std::max(hidden.top, window.y - static_cast<int>(std::ceil(rect.min.y)));
    }
  }
  // A rect may hang over the window's edge, which would count rows that do not exist.
  hidden.bottom = std::clamp(hidden.bottom, 0, window.y);
  hidden.top = std::clamp(hidden.top, 0, window.y);
  // What the rows hide already needs no box.
  std::erase_if(hidden.boxes, [&](const gl::PixelBox& box) {
    return box.min.y >= window.y - hidden.top || box.max.y <= hidden.bottom;
  });
  return hidden;
}

// The programs must stand in the order of UiShading, whose value is the index in UseProgram.
UiPainter::UiPainter()
    : geometry_(VertexLayout(), true),
      programs_{MakeProgram(kFlat), MakeProgram(kBox), MakeProgram(kPicture), MakeProgram(kField)} {}

gl::HiddenParts UiPainter::DrawOverlays() {
  for (const UiLayer& layer : CollectLayers(CanvasMode::Overlay)) Gather(layer);
  // The canvas fills the viewport, and nothing of it is drawn beyond.
  const Rect viewport = Screen::Viewport();
  std::vector<Rect> opaque;
  // This has to come before Flush clears the list. On a 1920 by 1080 screen shown in a 960 by 540
  // viewport at (0, 60), the point (960, 540) lands on (480, 330).
  for (const Rect& rect : list_.OpaqueRects()) {
    const auto place = [&](Vec2 point) {
      return glm::clamp(viewport.min + point / Screen::Size() * viewport.Size(), viewport.min, viewport.max);
    };
    opaque.push_back({place(rect.min), place(rect.max)});
  }
  glDisable(GL_DEPTH_TEST);
  Flush(glm::ortho(0.0f, Screen::Size().x, 0.0f, Screen::Size().y));
  return PartsCoveredBy(opaque, Screen::WindowPixels());
}

void UiPainter::DrawWorld(const Camera& camera) {
  const Mat4 viewProjection = camera.GetView().Matrix();
  std::vector<UiLayer> layers = CollectLayers(CanvasMode::World);
  // The layer's order outranks distance. Within one order, depths 12 and 3 sort as -12 and -3, so
  // the farther canvas is painted first, and ties stay as collected.
  std::ranges::stable_sort(layers, {}, [&](const UiLayer& layer) {
    return std::pair(layer.order, -(viewProjection * layer.canvasToWorld[3]).z);
  });
  for (const UiLayer& layer : layers) {
    if (!(camera.layers >> layer.root->GetNode().layer & 1)) continue;
    Gather(layer);
    const Mat4 canvasToClip = viewProjection * layer.canvasToWorld;
    // Nothing is drawn beyond a layer's triangles, and a number plate or a poster out of sight would still
    // cost the driver its draws.
    if (!Frustum(canvasToClip).Touches(VerticesBounds(list_.Vertices()))) {
      // Otherwise these vertices would join the next layer and be drawn with its matrix.
      list_.Clear();
      continue;
    }
    (layer.root->hiddenByWorld ? glEnable : glDisable)(GL_DEPTH_TEST);
    Flush(canvasToClip);
  }
  glEnable(GL_DEPTH_TEST);
}

void UiPainter::Gather(const UiLayer& layer) {
  for (const UiItem& item : layer.items) {
    if (!item.graphic || !item.pen.Shows()) continue;
    // Replaces whatever the previous graphic left in the pen.
    list_.pen = item.pen;
    Guard("painting", item.graphic, [&] { item.graphic->Draw(list_); });
    list_.Break();
  }
}

void UiPainter::MeetKindsOfDraw() {
  const gl::StateScope restore;
  // Three vertices in one place make a triangle that covers no pixel, and the driver still readies the
  // code that the draw would need. The next flush uploads over them.
  geometry_.Upload(std::vector<UiVertex>(3), std::vector<std::uint32_t>{0, 1, 2});
  // Turns depth writes off without turning them on again, which is left to the scope above.
  SetBlending();
  const auto meet = [this](UiShading shading) {
    UseProgram(shading, Mat4(1));
    geometry_.Draw(0, 3);
  };
  meet(UiShading::Flat);
  meet(UiShading::Box);
  // Pictures' settings are part of the kind of draw; the UI's are smooth and clamped, with smaller levels
  // or without.
  for (const bool mipmaps : {true, false}) {
    Texture picture(Bitmap(4, 4), {.mipmaps = mipmaps});
    picture.Bind();
    meet(UiShading::Picture);
    meet(UiShading::Field);
  }
}

void UiPainter::SetBlending() {
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  // The source is added as it is, since its alpha is already multiplied in. With an alpha of 0 it
  // takes nothing from what lies beneath and only brightens it.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void UiPainter::UseProgram(UiShading shading, const Mat4& canvasToClip) {
  gl::Program& program = programs_[static_cast<int>(shading)];
  program.Use();
  program.Set("canvasToClip", canvasToClip);
}

void UiPainter::Flush(const Mat4& canvasToClip) {
  const std::vector<UiBatch> batches = list_.Batches();
  if (batches.empty()) return;
  std::vector<std::uint32_t> indices;
  for (const UiBatch& batch : batches)
    indices.insert(indices.end(), batch.indices.begin(), batch.indices.end());
  geometry_.Upload(list_.Vertices(), indices);
  list_.Clear();

  SetBlending();
  std::size_t end = 0;
  for (const UiBatch& batch : batches) {
    // The end moves on before a batch can be skipped, so later offsets stay right: sizes of 6, 12
    // and 3 start at 0, 6 and 18.
    const std::size_t first = std::exchange(end, end + batch.indices.size());
    if (batch.brush.texture && !Renderer::Current().Affords(batch.brush.texture)) continue;
    UseProgram(batch.brush.shading, canvasToClip);
    if (batch.brush.texture) batch.brush.texture->Bind();
    geometry_.Draw(first, batch.indices.size());
  }
  // Clearing the depth buffer obeys this mask too, so it must not stay off.
  glDepthMask(GL_TRUE);
}

}  // namespace kestrow
