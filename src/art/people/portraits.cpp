/*
 * Poses a figure under portrait light and takes its picture as a sprite. The two public pictures
 * share one routine and differ only in the focus they pass to it.
 */
#include "art/people/portraits.h"

#include <fmt/core.h>

#include "art/model/palette.h"
#include "art/people/figure.h"

namespace kestrow {
namespace {

Sprite Photograph(const Outfit& outfit, const PortraitOptions& options, PictureFocus focus) {
  // Copies the outfit and the options, since the picture is drawn when first shown, by which time
  // the caller's objects may be gone.
  const auto build = [=](Node& root) {
    AddPosedFigure(root, outfit, options.expression, StanceClip(options.stance));
  };
  const PictureOptions picture{.width = RoundToInt(options.size * options.aspect),
                               .height = options.size,
                               .yaw = options.yaw,
                               .pitch = 4,
                               .focus = focus,
                               .background = options.background,
                               .lighting = PortraitLighting()};
  if (!options.kept) return PictureOf(build, picture);
  // Whatever can change the picture has to be in the key, or two different pictures would share
  // one entry. The focus height tells a portrait (1.02) from a full picture (2.1); pitch and
  // lighting are the same for all and are left out.
  const std::string key =
      fmt::format("people/{}/{} {} {} {} {} {} {} {}", outfit.id, focus.height,
                  ExpressionName(options.expression), options.size, options.aspect, options.yaw,
                  palette::Hex(options.background), options.background.a, static_cast<int>(options.stance));
  return PictureOf(key, build, picture);
}

}  // namespace

Sprite PortraitOf(const Outfit& outfit, const PortraitOptions& options) {
  return Photograph(outfit, options, {{0, 1.39f, 0}, 1.02f});
}

Sprite FullPictureOf(const Outfit& outfit, const PortraitOptions& options) {
  return Photograph(outfit, options, {{0, 0.96f, 0}, 2.1f});
}

void AddPosedFigure(Node& parent, const Outfit& outfit, Expression expression, SharedClip pose,
                    float seconds) {
  Figure& figure = AddFigure(parent, outfit);
  figure.GetFace().SetDefault(expression);
  figure.BodyAnimator().SetGraph(AnimationGraph({{.name = "Pose", .clip = std::move(pose)}}));
  // Applies the pose at once, as no frame will run to do it; the graph must be set before this.
  figure.BodyAnimator().Advance(seconds);
}

Lighting PortraitLighting() { return {.toSun = Normalized(Vec3(-0.45f, 0.5f, -0.74f)), .shadowReach = 0}; }

}  // namespace kestrow
