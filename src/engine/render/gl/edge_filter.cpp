#include "engine/render/gl/edge_filter.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include "engine/render/gl/geometry.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/state.h"

namespace kestrow::gl {
namespace {

constexpr const char* kVertex = R"(
layout(location = 0) in vec2 aPoint;
void main() { gl_Position = vec4(aPoint, 0, 1); })";

// Software GL shades every pixel of a block of sixteen for as long as the one that needs most, and runs every
// branch, so a pixel that is no edge cannot skip the search along one. But it skips a block that fails the
// depth test. So a first, cheap pass copies the picture and marks the pixels on a step between light and
// dark as nearer; only blocks with one of them run the second pass. Texels are read one by one, the cheapest
// read there, yet each read over the whole picture costs nearly half what a bare pass does, so the passes
// read no more than they need.
constexpr const char* kNeighbours = R"(
uniform sampler2D uPicture;
uniform ivec2 uLast;  // the top right pixel
out vec4 pixel;

// Opaque whatever its alpha holds (as a picture of the world beneath a cover, drawn only in a corner), so
// that the frame ends opaque beneath a see-through overlay.
vec4 At(ivec2 at) { return vec4(texelFetch(uPicture, clamp(at, ivec2(0), uLast), 0).rgb, 1); }
float Luma(vec4 color) { return dot(color.rgb, vec3(0.299, 0.587, 0.114)); }
float LumaAt(ivec2 at) { return Luma(At(at)); }

ivec2 at;
float m, n, s, e, w, high, range;

/// Whether the pixel lies on a step that is worth smoothing.
bool OnStep() {
  at = ivec2(gl_FragCoord.xy);
  pixel = At(at);
  m = Luma(pixel);
  n = LumaAt(at + ivec2(0, 1));
  s = LumaAt(at - ivec2(0, 1));
  e = LumaAt(at + ivec2(1, 0));
  w = LumaAt(at - ivec2(1, 0));
  high = max(max(max(n, s), max(e, w)), m);
  range = high - min(min(min(n, s), min(e, w)), m);
  return range >= max(0.04, high * 0.125);
}
)";

// Beneath the overlay that the frame holds, a pixel to be smoothed is left as it is, for the second pass to
// blend beneath it once.
constexpr const char* kMark = R"(
void main() {
  bool step = OnStep();
  gl_FragDepth = step ? 0.0 : 1.0;
  if (step) pixel = vec4(0);
})";

// A pixel on a step finds, along the edge, how far it is from each end of the step, and takes that share of
// its neighbour across the edge: the blend a long straight edge would have had. Lone pixels brighter or
// darker than all round them are softened by their surroundings instead.
constexpr const char* kSmooth = R"(
/// A step along an edge, unless its end has been found: the mean of the pair of rows that the edge runs
/// between, against the edge's own.
void Walk(inout ivec2 end, inout float left, inout bool done, ivec2 step, ivec2 across, float edgeLuma,
          float gradient) {
  if (done) return;
  end += step;
  left = 0.5 * (LumaAt(end) + LumaAt(end + across)) - edgeLuma;
  done = abs(left) >= gradient;
}

void main() {
  // The first pass let through only blocks with a step in them; the depth test keeps the rest of their
  // pixels as they are.
  OnStep();
  float ne = LumaAt(at + ivec2(1, 1)), sw = LumaAt(at - ivec2(1, 1));
  float nw = LumaAt(at + ivec2(-1, 1)), se = LumaAt(at + ivec2(1, -1));
  // A pixel brighter or darker than all round it is softened by its surroundings.
  float lone = clamp(abs((2.0 * (n + s + e + w) + ne + nw + se + sw) / 12.0 - m) / range, 0.0, 1.0);
  float acrossY = 2.0 * abs(n + s - 2.0 * m) + abs(ne + se - 2.0 * e) + abs(nw + sw - 2.0 * w);
  float acrossX = 2.0 * abs(e + w - 2.0 * m) + abs(ne + nw - 2.0 * n) + abs(se + sw - 2.0 * s);
  lone = smoothstep(0.0, 1.0, lone);
  lone *= lone * 0.75;

  bool lying = acrossY >= acrossX;  // The edge runs along x.
  float before = lying ? s : w, after = lying ? n : e;
  bool towardsBefore = abs(before - m) >= abs(after - m);
  float gradient = 0.25 * max(abs(before - m), abs(after - m));
  float edgeLuma = 0.5 * (m + (towardsBefore ? before : after));
  ivec2 along = lying ? ivec2(1, 0) : ivec2(0, 1);
  ivec2 across = (lying ? ivec2(0, 1) : ivec2(1, 0)) * (towardsBefore ? -1 : 1);

  ivec2 end1 = at, end2 = at;
  float left1 = 0.0, left2 = 0.0;
  bool done1 = false, done2 = false;
  Walk(end1, left1, done1, -along, across, edgeLuma, gradient);
  Walk(end2, left2, done2, along, across, edgeLuma, gradient);
  Walk(end1, left1, done1, -along * 2, across, edgeLuma, gradient);
  Walk(end2, left2, done2, along * 2, across, edgeLuma, gradient);
  Walk(end1, left1, done1, -along * 4, across, edgeLuma, gradient);
  Walk(end2, left2, done2, along * 4, across, edgeLuma, gradient);
  float to1 = dot(vec2(at - end1), vec2(along)), to2 = dot(vec2(end2 - at), vec2(along));
  bool nearer1 = to1 < to2;
  // The pixel takes of its neighbour across the edge the share that a straight edge would have given it.
  // Only the end where the step turns the other way bounds its run.
  float share = 0.5 - min(to1, to2) / (to1 + to2);
  bool ends = ((nearer1 ? left1 : left2) < 0.0) != (m < edgeLuma);
  pixel = mix(pixel, At(at + across), max(ends ? share : 0.0, lone));
})";

Program& Pass(const char* body) {
  static std::map<const char*, Program> passes;
  if (const auto found = passes.find(body); found != passes.end()) return found->second;
  return passes.try_emplace(body, kVertex, std::string(kNeighbours) + body).first->second;
}

/// The pixels of `band` outside all of `holes`, as boxes that do not overlap.
std::vector<PixelBox> Outside(PixelBox band, std::span<const PixelBox> holes) {
  std::vector<int> rows = {band.min.y, band.max.y};
  for (const PixelBox& hole : holes) {
    for (const int y : {hole.min.y, hole.max.y}) rows.push_back(std::clamp(y, band.min.y, band.max.y));
  }
  std::ranges::sort(rows);
  const auto [repeated, last] = std::ranges::unique(rows);
  rows.erase(repeated, last);
  std::vector<PixelBox> outside;
  for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
    const int bottom = rows[i], top = rows[i + 1];
    // Every hole either spans this strip of rows or misses it.
    std::vector<std::pair<int, int>> spans;
    for (const PixelBox& hole : holes) {
      if (hole.min.y <= bottom && hole.max.y >= top) spans.emplace_back(hole.min.x, hole.max.x);
    }
    std::ranges::sort(spans);
    int x = band.min.x;
    for (const auto& [from, to] : spans) {
      if (from > x) outside.push_back({{x, bottom}, {std::min(from, band.max.x), top}});
      x = std::max(x, to);
    }
    if (x < band.max.x) outside.push_back({{x, bottom}, {band.max.x, top}});
  }
  std::erase_if(outside, [](const PixelBox& box) { return box.IsEmpty(); });
  return outside;
}

/// Over the viewport, or only over the pieces of it given.
void Cover(Program& program, int width, int height, const std::vector<PixelBox>* pieces) {
  program.Use();
  program.Set("uPicture", 0);
  program.Set("uLast", glm::ivec2(width - 1, height - 1));
  if (!pieces) return CoverViewport();
  glEnable(GL_SCISSOR_TEST);
  for (const PixelBox& piece : *pieces) {
    glScissor(piece.min.x, piece.min.y, piece.max.x - piece.min.x, piece.max.y - piece.min.y);
    CoverViewport();
  }
}

// Blending reads the frame's pixels a row at a time, where a shader reads a texture's pixel by pixel: laying
// the picture beneath the overlay there costs a fraction of reading the overlay in both passes.
void BlendBeneath() {
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE_MINUS_DST_ALPHA, GL_ONE);
}

}  // namespace

void DrawWithSmoothEdges(unsigned texture, int width, int height, int first, int end,
                         std::span<const PixelBox> left) {
  static_assert(kSmoothingReach == 1 + 2 + 4, "the steps of the walk along an edge");
  const std::vector<PixelBox> outside = Outside({{0, first}, {width, end}}, left);
  const std::vector<PixelBox>* pieces = left.empty() ? nullptr : &outside;
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  // Like the copy that multisampling ends with, these are no draws of the scene's, and are left out of the
  // tally.
  const DrawTally tally = Tally();
  glViewport(0, first, width, std::max(0, end - first));
  Apply({.depthTest = true, .depthWrite = true});
  BlendBeneath();
  glDepthFunc(GL_ALWAYS);
  Cover(Pass(kMark), width, height, pieces);
  // The cover lies at half depth: behind the marked pixels, in front of the rest.
  Apply({.depthTest = true});
  BlendBeneath();
  glDepthFunc(GL_GREATER);
  Cover(Pass(kSmooth), width, height, pieces);
  Apply({});
  glViewport(0, 0, width, height);
  Tally() = tally;
}

}  // namespace kestrow::gl
