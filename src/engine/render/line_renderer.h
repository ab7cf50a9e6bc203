#pragma once

#include <deque>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/paint/surface.h"

namespace kestrow {

/// A flat band along a path. A texture runs along it in u, once for each world unit.
class Ribbon : public Drawable {
 public:
  float width = 0.1f;     ///< World units, whatever the node's scale.
  float endTaper = 1;     ///< Multiplies the width at the far end.
  Color startColor;       ///< Multiplies the colour at the near end.
  Color endColor;         ///< The same at the far end.
  float blendFrom = 0;    ///< The fraction of the length at which the one begins to turn into the other.
  bool liesFlat = false;  ///< Faces up, like a tyre mark, instead of towards the camera.
  Material material{.shading = Shading::Unlit};

 protected:
  void AddBand(std::vector<Vec3> path, WorldList& list, const View& view);

 private:
  Surface surface_;
};

/// A line through points: a rope, a beam, a route.
class LineRenderer : public Ribbon {
 public:
  std::vector<Vec3> points;
  bool local = false;  ///< The points are in the node's space rather than the world's.

  void AddTo(WorldList& list, const View& view) override;
};

/// The path that its node has lately taken, thinning out behind it. It starts afresh each time it is shown.
class TrailRenderer : public Ribbon {
 public:
  TrailRenderer() { endTaper = 0; }

  float seconds = 0.3f;  ///< How long a point lasts, in scaled time.
  bool emitting = true;  ///< Off, what there is runs out.

  /// For when the node jumps.
  void Clear() { marks_.clear(); }
  void AddTo(WorldList& list, const View& view) override;

 private:
  struct Mark {
    Vec3 position;
    double time = 0;
  };

  void OnLateUpdate() override;
  void OnDisable() override { Clear(); }

  std::deque<Mark> marks_;  ///< The newest first.
};

}  // namespace kestrow
