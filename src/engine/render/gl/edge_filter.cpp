#include "engine/render/gl/edge_filter.h"

#include <map>
#include <string>

#include <GLES3/gl3.h>

#include "engine/render/gl/geometry.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/state.h"

namespace kestrow::gl {
namespace {

constexpr int kBlock = 4;  // Pixels across a block that the search runs in or skips.

constexpr const char* kCover = R"(
layout(location = 0) in vec2 aPoint;
void main() { gl_Position = vec4(aPoint, 0, 1); })";

// Software GL shades every pixel of a block of sixteen for as long as the one that needs most, and runs every
// branch, so a pixel that is no edge cannot skip the search along one; and where steps are few, a pass over
// the whole picture costs more than the search. So a small pass finds the blocks of four by four pixels that
// hold a step between light and dark, one pixel for each, and the search runs in those blocks alone, over a
// copy of the picture that software GL makes as plain memory. It is drawn as lines a block wide along each
// row's runs of such blocks: two triangles over each run measured as dear as the pass over the whole screen
// (the blocks on their shared side are shaded by both), and a point for each block left too many to place.
// Texels are read one by one, which is several times faster there than filtered lookups.
constexpr const char* kNeighbours = R"(
uniform sampler2D uPicture;
uniform ivec2 uLast;  // the top right pixel
out vec4 pixel;

vec4 At(ivec2 at) { return texelFetch(uPicture, clamp(at, ivec2(0), uLast), 0); }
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

// One pixel for each block, lit where one of the block's pixels is on a step. Its bar lies a hair lower than
// the search's own, so that rounding can only mark a block too many, never miss one.
constexpr const char* kMarkBlocks = R"(
void main() {
  ivec2 corner = ivec2(gl_FragCoord.xy) * 4 - 1;
  float luma[36];  // The block and a border of one pixel, row by row; the border's corners are not needed.
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 6; ++x) {
      if ((x == 0 || x == 5) && (y == 0 || y == 5)) continue;
      luma[y * 6 + x] = LumaAt(corner + ivec2(x, y));
    }
  }
  bool marked = false;
  for (int y = 1; y < 5; ++y) {
    for (int x = 1; x < 5; ++x) {
      int i = y * 6 + x;
      float m = luma[i], n = luma[i + 6], s = luma[i - 6], e = luma[i + 1], w = luma[i - 1];
      float high = max(max(max(n, s), max(e, w)), m);
      float range = high - min(min(min(n, s), min(e, w)), m);
      marked = marked || range >= max(0.04, high * 0.125) - 0.001;
    }
  }
  pixel = vec4(marked ? 1.0 : 0.0);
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
  // The blocks drawn hold a step, but most of their pixels lie off it and keep what the picture has there.
  // Leaving them out at once measured a little cheaper than writing them back unchanged.
  if (!OnStep()) discard;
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

Program& Pass(const char* vertex, const char* body) {
  static std::map<const char*, Program> passes;
  if (const auto found = passes.find(body); found != passes.end()) return found->second;
  return passes.try_emplace(body, vertex, std::string(kNeighbours) + body).first->second;
}

void Use(Program& program, int width, int height) {
  program.Use();
  program.Set("uPicture", 0);
  program.Set("uLast", glm::ivec2(width - 1, height - 1));
}

}  // namespace

void EdgeFilter::Smooth(unsigned texture, int width, int height) {
  // Like the copy that multisampling ends with, these are no draws of the scene's, and are left out of the
  // tally.
  const DrawTally tally = Tally();
  Apply({});
  glActiveTexture(GL_TEXTURE0);
  MarkBlocks(texture, width, height);
  FindRuns();
  if (!ends_.empty()) {
    const TargetScope outer;
    // Over whole blocks, so that those that the picture's edges cut keep their middles in view; GL draws
    // nothing past the framebuffer.
    glViewport(0, 0, marksSize_.x * kBlock, marksSize_.y * kBlock);
    glBindTexture(GL_TEXTURE_2D, texture);
    Use(Pass(kCover, kSmooth), width, height);
    glBindVertexArray(runs_.Name());
    glBindBuffer(GL_ARRAY_BUFFER, runEnds_.Name());
    glBufferData(GL_ARRAY_BUFFER, ends_.size() * sizeof(Vec2), ends_.data(), GL_STREAM_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vec2), nullptr);
    glLineWidth(kBlock);
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(ends_.size()));
    glLineWidth(1);
  }
  Tally() = tally;
}

void EdgeFilter::MarkBlocks(unsigned texture, int width, int height) {
  const TargetScope outer;
  const glm::ivec2 size((width + kBlock - 1) / kBlock, (height + kBlock - 1) / kBlock);
  if (!marks_.Exists() || !marksFramebuffer_.Exists() || size != marksSize_) {
    marks_.Reset();
    glBindTexture(GL_TEXTURE_2D, marks_.Name());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, marksFramebuffer_.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, marks_.Name(), 0);
    marksSize_ = size;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, marksFramebuffer_.Name());
  glViewport(0, 0, size.x, size.y);
  glBindTexture(GL_TEXTURE_2D, texture);
  Use(Pass(kCover, kMarkBlocks), width, height);
  CoverViewport();
  // Reading them waits for the picture and the marks to be filled, which the search needs in any case.
  marked_.resize(static_cast<std::size_t>(size.x) * size.y);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, marked_.data());
}

void EdgeFilter::FindRuns() {
  ends_.clear();
  const Vec2 scale = 2.0f / Vec2(marksSize_);
  for (int y = 0; y < marksSize_.y; ++y) {
    const Pixel* row = &marked_[static_cast<std::size_t>(y) * marksSize_.x];
    const auto lit = [&](int x) { return x < marksSize_.x && (searchEverywhere || row[x].r >= 128); };
    for (int x = 0; x < marksSize_.x; ++x) {
      if (!lit(x)) continue;
      const int first = x;
      while (lit(x)) ++x;
      for (const int end : {first, x}) ends_.push_back(Vec2(end, y + 0.5f) * scale - 1.0f);
    }
  }
}

}  // namespace kestrow::gl
