/*
 * Turns model functions into scene nodes, and supplies the flat faces and the crest that pieces
 * share. AddPiece looks up a mesh by name and variant, gives it to a renderer on a new child node,
 * and may add a second mesh for far off.
 */
#include "art/sets/piece.h"

namespace kestrow::sets {

using namespace palette;

Node& AddPiece(Node& parent, const Piece& piece, const Pose& pose, const ModelFunction& make,
               const ModelFunction& far) {
  // Detail and thinning are not in the key, so pieces that differ in those alone would share a
  // mesh.
  const std::string key = "sets/" + piece.name + "/" + piece.variant;
  const SharedMesh mesh = CachedMesh(key, [&](Model& m) { make(m.Detail(piece.detail)); });
  MeshRenderer& renderer = parent.AddChild(piece.name, pose).Add<MeshRenderer>(mesh);
  renderer.castsShadow = piece.castsShadow;
  renderer.Slot(kShining).shading = Shading::Unlit;
  // A `far` model wins over thinning, and its own key keeps it apart from the near mesh.
  if (far || piece.thinnedFar > 0) {
    renderer.DrawFarBelow(kSeenFar, CachedMesh(key + "/far", [&](Model& m) {
                            m.Detail(piece.detail);
                            far ? far(m) : make(m.Thin(piece.thinnedFar));
                          }));
  }
  return renderer.GetNode();
}

Model& Panel(Model& m, Vec2 size, Color color) {
  return m.Sheet(
      1, 1, [=](float u, float v) { return Vec3((Vec2(u, v) - 0.5f) * size, 0); }, color);
}

Model& Patch(Model& m, Vec2 size, Color color) {
  return m.Sheet(
      1, 1, [=](float u, float v) { return Vec3((u - 0.5f) * size.x, 0, (v - 0.5f) * size.y); }, color);
}

Model& Disc(Model& m, float radius, Color color, int sides) {
  const auto at = [=](float u, float v) {
    // Sine goes to x and cosine to y so that the sheet winds like Panel's and faces -z.
    return Vec3(std::sin(2 * kPi * u), std::cos(2 * kPi * u), 0) * (v * radius);
  };
  return m.Sheet(sides, 1, at, color);
}

Model& Pane(Model& m, Vec2 size, Color color) {
  Model& pane =
      Panel(m, size, color).Paint([=](Vec3 p) { return p.y > 0 ? Lerp(color, kBlue, 0.3f) : color; });
  // The shear moves each end by 0.225 of the width, so the streak spans -0.425 to 0.225 of it and
  // stays within the pane.
  Panel(pane, {size.x * 0.2f, size.y}, Lighter(color, 0.4f)).At(-size.x * 0.1f, 0, -0.01f).Warp([=](Vec3 p) {
    return p + kRight * (p.y / size.y * size.x * 0.45f);
  });
  return pane;
}

void Crest(Model& m) {
  m.Extrude(ShieldOutline(0.88f, 1), 0.08f, kGold).Round(0.02f);
  m.Extrude(ShieldOutline(0.72f, 0.82f), 0.04f, kNavy).At(0, 0, -0.04f);
  m.Extrude(StarOutline(0.27f), 0.06f, kGold).Round(0.02f).At(0, 0.03f, -0.07f);
}

}  // namespace kestrow::sets
