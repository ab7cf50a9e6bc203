#include "engine/render/gl/edge_filter.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/geometry.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/state.h"

namespace kestrow::gl {
namespace {

constexpr const char* kVertex = R"(
layout(location = 0) in vec2 aPoint;
void main() { gl_Position = vec4(aPoint, 0, 1); })";

// A pixel on a step between light and dark finds, along the edge, how far it is from each end of the step,
// and takes that share of its neighbour across the edge: the blend a long straight edge would have had.
// Lone pixels brighter or darker than all round them are softened by their surroundings instead.
constexpr const char* kFragment = R"(
uniform sampler2D uPicture;
uniform ivec2 uLast;  // the top right pixel
out vec4 pixel;

// Software GL runs every branch and every loop for every pixel, as far as the pixel that needs most, so
// this is written as one straight run of few lookups. Texels are read one by one, which is several times
// faster there than filtered lookups.

vec4 At(ivec2 at) { return texelFetch(uPicture, clamp(at, ivec2(0), uLast), 0); }
float Luma(vec4 color) { return dot(color.rgb, vec3(0.299, 0.587, 0.114)); }
float LumaAt(ivec2 at) { return Luma(At(at)); }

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
  ivec2 at = ivec2(gl_FragCoord.xy);
  pixel = At(at);
  float m = Luma(pixel);
  float n = LumaAt(at + ivec2(0, 1)), s = LumaAt(at - ivec2(0, 1));
  float e = LumaAt(at + ivec2(1, 0)), w = LumaAt(at - ivec2(1, 0));
  float high = max(max(max(n, s), max(e, w)), m);
  float range = high - min(min(min(n, s), min(e, w)), m);
  if (range < max(0.04, high * 0.125)) return;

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

}  // namespace

void DrawWithSmoothEdges(unsigned texture, int width, int height) {
  static Program program(kVertex, kFragment);
  Apply({});
  program.Use();
  program.Set("uPicture", 0);
  program.Set("uLast", glm::ivec2(width - 1, height - 1));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  // Like the copy that multisampling ends with, this is no draw of the scene's, and is left out of the tally.
  const DrawTally tally = Tally();
  CoverViewport();
  Tally() = tally;
}

}  // namespace kestrow::gl
