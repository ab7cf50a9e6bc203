#include "engine/render/sprite_renderer.h"

#include "engine/render/paint/world_list.h"
#include "engine/render/view.h"
#include "engine/scene/node.h"

namespace kestrow {
namespace {

/// Where a clock's hand meets the edge of the unit square.
Vec2 OnSquare(float turns) {
  const Vec2 hand(std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi));
  return 0.5f + 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y));
}

/// Wholly nearer than the view's near plane or beyond its far one, where the picture would leave it out
/// anyway: a long street holds hundreds of signs, nearly all of them behind the camera or in the haze. A
/// picture's view is framed round what it gathers, so its depths are not known yet.
bool IsOutOfDepth(const View& view, const Bounds& box) {
  if (view.orthographic) return false;
  const float depth = view.DepthOf(box.Center()), reach = Length(box.Size()) * 0.5f;
  return depth + reach < view.nearDepth || depth - reach > view.farDepth;
}

}  // namespace

Mat4 SpriteRenderer::Placement(const View& view) const {
  const Node& node = GetNode();
  if (facing == Facing::Fixed) return node.WorldMatrix();
  const Quat rotation = facing == Facing::Camera ? view.rotation : LookRotation(Cross(view.Right(), kUp));
  return Compose(node.Position(), rotation, node.Scale());
}

void SpriteRenderer::AddTo(WorldList& list, const View& view) {
  if (!sprite) return;
  const Mat4 place = Placement(view);
  const Vec2 size = sprite.PixelSize() * height / sprite.PixelSize().y;
  const auto vertex = [&](Vec2 point) {
    return SurfaceVertex{place * Vec4((point - pivot) * size, 0, 1), -place[2], sprite.UvAt(point),
                         ToPixel(kWhite)};
  };
  const float filled = Clamp01(fillAmount);
  const auto rim = [&](float turns) { return vertex(OnSquare(std::min(turns, filled))); };
  // The corners of the whole square, whose box is the one that its quads would give when it is full.
  Bounds box;
  for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) box.Add(vertex(corner).position);
  if (IsOutOfDepth(view, box)) {
    if (filled > 0) list.unseen.Add(box);
    return;
  }
  surface_.Clear();
  for (float turns = 0; turns < filled; turns += 0.25f) {
    surface_.AddQuad({vertex({0.5f, 0.5f}), rim(turns), rim(turns + 0.125f), rim(turns + 0.25f)});
  }
  Material paint = Overridden(material);
  paint.texture = sprite.texture;
  list.Add(surface_, std::move(paint));
}

}  // namespace kestrow
