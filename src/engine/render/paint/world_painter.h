#pragma once

#include <optional>

#include "engine/render/gl/program.h"
#include "engine/render/paint/batcher.h"
#include "engine/render/paint/shadow_map.h"
#include "engine/render/paint/warm_up.h"

namespace kestrow {

/// How one picture of the world is to be taken.
struct Shot {
  View view;
  Lighting lighting;
  std::optional<Sky> sky;  ///< Without one, what the target holds stays behind the world.
  float unitsHigh = 1920;  ///< The picture's height in virtual-screen units, which outlines are measured in.
  /// The rows of the picture that the target holds, as picture points from its bottom to its top, stretched
  /// over the whole target: a tall picture can be drawn a band at a time into a small one. What is left out
  /// and how wide outlines are stay those of the whole picture, so the bands meet without a seam.
  Vec2 rows{-1, 1};
  float seconds = 0;  ///< The clock of scrolling textures.
  /// For a world drawn out of sight: the draws that it holds back are left out.
  WarmUp* warmUp = nullptr;
};

/// Paints a list of items into the bound framebuffer's viewport, starting its depth afresh.
class WorldPainter {
 public:
  void Paint(const WorldList& list, const Shot& shot);

  /// The same over several calls, for a picture made a little at a time into a target that keeps what it
  /// holds in between: `Begin`, then `Continue` until it returns true. Each `Continue` sends at most
  /// `triangles` of the solid batches, splitting one where it must, and the last one the sky and whatever can
  /// be seen through. The list and whatever it borrows must stay as they are until then.
  void Begin(const WorldList& list, const Shot& shot);
  bool Continue(const Shot& shot, std::size_t triangles);

 private:
  void PaintBatch(const Batch& batch, const Shot& shot, bool solid);
  gl::Program& ProgramFor(const Batch& batch, const Shot& shot) const;
  void Use(gl::Program& program, const Shot& shot);
  /// Under a warm-up: whether the batch may be drawn this frame. A picture that is still to be sent is
  /// sent in a frame of its own.
  bool IsAdmitted(const Batch& batch, const gl::Program& program, bool solid, WarmUp& warmUp) const;
  void SetShot(gl::Program& program, const Shot& shot) const;
  void PaintSky(const Sky& sky, const Shot& shot);

  Batcher batcher_;
  ShadowMap shadowMap_;
  std::optional<View> sun_;
  gl::Program* inUse_ = nullptr;
  std::size_t nextSolid_ = 0;
  std::size_t sentOfNext_ = 0;  ///< Indices of the next solid batch already sent.
};

}  // namespace kestrow
