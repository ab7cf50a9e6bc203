/*
 * Sets the GL state that drawing relies on and puts back what a scope has changed. Apply sets
 * depth, blending, scissor and culling together, taking the scissor from the one shared cut that
 * RowCut records and clears. The scopes read GL's state when made and write it back when
 * destroyed. Fences let a thread wait for commands sent earlier.
 */
#include "engine/render/gl/state.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include <GLES3/gl3.h>

namespace kestrow::gl {
namespace {

// StateScope saves and restores these by index, so its loops of four have to match this list.
constexpr GLenum kSwitches[] = {GL_DEPTH_TEST, GL_BLEND, GL_CULL_FACE, GL_SCISSOR_TEST};

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

int Read(GLenum name) {
  GLint value = 0;
  glGetIntegerv(name, &value);
  return value;
}

/// Wider than any framebuffer.
constexpr int kAnyWidth = 1 << 16;

struct Cut {
  bool on = false;
  int framebuffer = 0;
  int first = 0;
  int end = 0;
  std::vector<PixelBox> unread;
};
Cut cut;

// A cut rests while another framebuffer is bound, and holds again from the next call of Scissor
// once its own is back.
bool IsCut() { return cut.on && Read(GL_DRAW_FRAMEBUFFER_BINDING) == cut.framebuffer; }

void Scissor() {
  if (!IsCut()) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, cut.first, kAnyWidth, cut.end - cut.first);
}

}  // namespace

void Apply(State state) {
  Switch(GL_DEPTH_TEST, state.depthTest);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(state.depthWrite);
  Switch(GL_BLEND, state.blend);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  Scissor();
  // Culling goes off here, so SetCulling has to follow Apply.
  glDisable(GL_CULL_FACE);
}

// An end below first is raised to it: rows 100 to 40 give a height of 0, which lets nothing
// through, where -60 would be a GL error.
RowCut::RowCut(int first, int end, std::vector<PixelBox> unread) {
  cut = {.on = true,
         .framebuffer = Read(GL_DRAW_FRAMEBUFFER_BINDING),
         .first = first,
         .end = std::max(first, end),
         .unread = std::move(unread)};
  Scissor();
}

RowCut::~RowCut() {
  cut = {};
  glDisable(GL_SCISSOR_TEST);
}

void WriteColors(bool write) { glColorMask(write, write, write, write); }

void SetCulling(Cull cull, bool mirrored) {
  Switch(GL_CULL_FACE, cull != Cull::None);
  glFrontFace(mirrored ? GL_CCW : GL_CW);
  glCullFace(cull == Cull::Front ? GL_FRONT : GL_BACK);
}

bool IsSoftware() {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name && std::string_view(name).starts_with("llvmpipe");
}

void StartFilling() {
  if (IsSoftware()) glFlush();
}

// The waits below ask for no flush, so without this one the fence might not reach the driver and a
// wait might not end.
Fence::Fence() : sync_(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0)) { glFlush(); }

Fence::~Fence() {
  if (sync_) glDeleteSync(static_cast<GLsync>(sync_));
}

// A failed wait counts as passed too, since only a timeout says no.
bool Fence::Passed() const {
  return !sync_ || glClientWaitSync(static_cast<GLsync>(sync_), 0, 0) != GL_TIMEOUT_EXPIRED;
}

void Fence::Wait() const {
  // On the processor: a wait in another context's stream of drawing would let what follows it start first on
  // software GL.
  if (sync_) glClientWaitSync(static_cast<GLsync>(sync_), 0, GL_TIMEOUT_IGNORED);
}

bool Fence::WaitFor(double seconds) const {
  // 0.002 seconds become 2,000,000 nanoseconds, and a negative time becomes 0, which only looks
  // and does not wait.
  const auto nanoseconds = static_cast<GLuint64>(std::max(seconds, 0.0) * 1e9);
  return !sync_ || glClientWaitSync(static_cast<GLsync>(sync_), 0, nanoseconds) != GL_TIMEOUT_EXPIRED;
}

void ClearColor(Color color) {
  Apply({});
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

// A clear of a box is cheap on software GL: it tests no depth and shades nothing, where a triangle drawn
// beneath an opaque overlay would be shaded in full, and then the pixels round it read again by the filter.
void ClearDepth() {
  Apply({.depthTest = true, .depthWrite = true});
  glClear(GL_DEPTH_BUFFER_BIT);
  if (!IsCut() || cut.unread.empty()) return;
  glEnable(GL_SCISSOR_TEST);
  // Depth 0 is the nearest, so whatever is drawn later behind it in these boxes fails the depth
  // test.
  glClearDepthf(0);
  for (const PixelBox& box : cut.unread) {
    glScissor(box.min.x, box.min.y, box.max.x - box.min.x, box.max.y - box.min.y);
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  glClearDepthf(1);
  Scissor();
}

TargetScope::TargetScope() : framebuffer_(Read(GL_DRAW_FRAMEBUFFER_BINDING)) {
  glGetIntegerv(GL_VIEWPORT, viewport_.data());
}

TargetScope::~TargetScope() {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
}

StateScope::StateScope()
    : blendFactors_{Read(GL_BLEND_SRC_RGB), Read(GL_BLEND_DST_RGB), Read(GL_BLEND_SRC_ALPHA),
                    Read(GL_BLEND_DST_ALPHA)},
      program_(Read(GL_CURRENT_PROGRAM)),
      vertexArray_(Read(GL_VERTEX_ARRAY_BINDING)),
      arrayBuffer_(Read(GL_ARRAY_BUFFER_BINDING)),
      depthWrite_(Read(GL_DEPTH_WRITEMASK)) {
  for (int i = 0; i < 4; ++i) switches_[i] = glIsEnabled(kSwitches[i]);
  // Unit 0 comes last so that it is left active.
  for (const int unit : {1, 0}) {
    glActiveTexture(GL_TEXTURE0 + unit);
    textures_[unit] = Read(GL_TEXTURE_BINDING_2D);
  }
}

StateScope::~StateScope() {
  for (int i = 0; i < 4; ++i) Switch(kSwitches[i], switches_[i]);
  for (const int unit : {1, 0}) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, textures_[unit]);
  }
  glBlendFuncSeparate(blendFactors_[0], blendFactors_[1], blendFactors_[2], blendFactors_[3]);
  glUseProgram(program_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, arrayBuffer_);
  glDepthMask(depthWrite_);
}

}  // namespace kestrow::gl
