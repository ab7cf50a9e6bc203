#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace kestrow::gl {

enum class Cull { None, Back, Front };

/// The pixels from `min` up to, but not including, `max`, counted from the bottom left.
struct PixelBox {
  glm::ivec2 min{};
  glm::ivec2 max{};

  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  /// The box that many pixels in from each side.
  PixelBox Shrunk(int pixels) const { return {min + pixels, max - pixels}; }
  bool operator==(const PixelBox&) const = default;
};

/// The switches that a pass depends on. Blending is for colours with alpha multiplied in.
struct State {
  bool depthTest = false;
  bool depthWrite = false;
  bool blend = false;
};

/// Also turns culling off, and scissoring but for a `RowCut`'s.
void Apply(State state);
void WriteColors(bool write);
/// `mirrored` is for a transform that turns the triangles inside out.
void SetCulling(Cull cull, bool mirrored);

/// Whether GL runs on the processor, where pixels cost far more than on a graphics card.
bool IsSoftware();
/// Software GL places triangles on our thread and fills them on others. This sets those others to work on
/// what has been drawn so far.
void StartFilling();

/// A mark after what has been drawn so far, which tells without waiting whether all of that is filled, and
/// which any context sharing this one's objects can wait for.
class Fence {
 public:
  Fence();
  ~Fence();
  Fence(Fence&& other) noexcept : sync_(std::exchange(other.sync_, nullptr)) {}
  Fence& operator=(Fence&&) = delete;

  bool Passed() const;
  /// Returns once all before the mark is filled.
  void Wait() const;
  /// Waits at most that long; whether all before the mark is filled.
  bool WaitFor(double seconds) const;
  /// For a fence whose context is gone: its name means nothing in the next.
  void Forget() { sync_ = nullptr; }

 private:
  void* sync_;
};

/// While one lives, what is drawn into the framebuffer that was bound at its making, clears too, keeps to the
/// rows from `first` up to `end`, counted from the bottom: the rest of that picture is never read. Within the
/// boxes `unread`, which are never read either, clearing the depth leaves it at the nearest, so that nothing
/// drawn with a depth test fills their pixels. Other framebuffers, as the shadow map's, are drawn whole
/// meanwhile.
class RowCut {
 public:
  RowCut(int first, int end, std::vector<PixelBox> unread = {});
  ~RowCut();
  RowCut(const RowCut&) = delete;
  RowCut& operator=(const RowCut&) = delete;
};

// These clear the whole framebuffer, whatever the viewport, but for the rows a `RowCut` leaves out; the depth
// to the nearest in its boxes.
void ClearColor(Color color);
void ClearDepth();

/// Puts the framebuffer and the viewport back as they were when it was made.
class TargetScope {
 public:
  TargetScope();
  ~TargetScope();
  TargetScope(const TargetScope&) = delete;
  TargetScope& operator=(const TargetScope&) = delete;

  unsigned Framebuffer() const { return framebuffer_; }

 private:
  int framebuffer_ = 0;
  std::array<int, 4> viewport_{};
};

/// Puts back all that our painters set, so that a picture can be drawn in the middle of another.
class StateScope {
 public:
  StateScope();
  ~StateScope();

 private:
  TargetScope target_;
  std::array<bool, 4> switches_{};
  std::array<int, 4> blendFactors_{};
  int program_ = 0, vertexArray_ = 0, arrayBuffer_ = 0, depthWrite_ = 0;
  std::array<int, 2> textures_{};
};

}  // namespace kestrow::gl
