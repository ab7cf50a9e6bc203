#pragma once

#include <optional>
#include <span>

#include "engine/render/lighting.h"
#include "engine/render/paint/world_list.h"
#include "engine/render/view.h"

namespace kestrow {

/// Where a shadow can be seen: what a camera sees within the shadows' reach, widened a little all round so
/// that a map drawn for it still holds every shadow that the camera sees a frame or two later.
class ShadedSpace {
 public:
  /// Shadows fall no lower than `floor`.
  ShadedSpace(const View& camera, const Lighting& lighting, float floor);

  /// Whether a caster within `caster` may shade something in it, its shadow spread by `blur` for the
  /// map's filtering. Errs towards true.
  bool Shades(const Bounds& caster, float blur) const;
  /// Whether all that `camera` sees within `reach` lies inside it, so that nothing that this space left
  /// out could cast a shadow there.
  bool Holds(const View& camera, float reach) const;

 private:
  Frustum seen_;
  Vec3 toSun_;
  float floor_;
};

/// The depth of the world as the sun sees it.
class ShadowMap {
 public:
  /// Texels along each side. Software GL takes one shadow tap for each square of four pixels, and a map
  /// finer than those taps costs it a twentieth of each frame for edges that look the same.
  static int Size();
  static constexpr int kTextureUnit = 1;

  /// The sun's view of the part of `world` that the camera sees within the shadows' reach, if any, with a
  /// little to spare all round, so that a map drawn for it still covers the view after a small move. It
  /// changes size in steps and moves by whole texels, so that edges do not crawl as the camera moves.
  static std::optional<View> Fit(const View& camera, const Lighting& lighting, const Bounds& world);

  /// Draws only the casters whose shadows may fall within `shaded`. Leaves the map bound to its texture
  /// unit. False, with nothing drawn, if nothing casts a shadow there.
  bool Draw(const View& sun, const ShadedSpace& shaded, const WorldList& list);

  /// The view that the map holds, if the map covers all of `sun` and its casters all that `camera` sees
  /// within `reach`. In the frame after the one which drew it, that is enough: shadows then trail their
  /// casters by a frame, which nobody sees. Later frames also need the casters in `list` to be those that
  /// the map holds, none of them moved by more than a texel since, so that a still view draws it once.
  std::optional<View> Reusable(const View& sun, const View& camera, float reach, const WorldList& list);

  /// Binds the map to its texture unit again, after something else has used the unit.
  void BindForReading();

 private:
  void BindAsTarget();

  /// Where one caster stood when the map was drawn.
  struct Pose {
    const Surface* surface;
    std::size_t indexCount;
    Mat4 toWorld;
    std::size_t firstBone, boneCount;
  };

  struct Held {
    View sun;
    ShadedSpace shaded;
    float blur;
    std::vector<Pose> casters;
    std::vector<Mat4> bones;
    int framesUsed = 0;
  };

  bool Casts(const WorldItem& item, const Frustum& inSun, const Held& held) const;
  /// Whether the casters that `list` would put in the held map are the ones it holds, where they were.
  bool CastersStayed(const WorldList& list, const Held& held) const;

  std::optional<Held> drawn_;  ///< What the map holds, while it may be used again.
  gl::Object depth_{gl::Kind::Texture};
  gl::Object framebuffer_{gl::Kind::Framebuffer};
  /// Only where the casters' corners lie: the map's program reads nothing else.
  std::vector<Vec3> corners_;
  std::vector<std::uint32_t> indices_;
  gl::Geometry stream_{{gl::Attribute{.count = 3}}, true};
};

}  // namespace kestrow
