/*
 * Builds a conveyor belt from two nodes: a still frame whose mesh comes from the cache, and a
 * child surface whose texture slides. AddConveyorBelt makes both and hands the surface's renderer
 * to the ConveyorBelt component, which shifts the texture on each update while the geometry stays
 * put. The hood is a separate piece, sized from the same options.
 */
#include "art/sets/conveyor_belt.h"

#include <fmt/core.h>

#include "engine/frame/time.h"
#include "engine/render/static_merge.h"

namespace kestrow::sets {
namespace {

using namespace palette;

/// World units from one chevron to the next.
constexpr float kTreadPitch = 0.55f;

Bitmap PaintTread() {
  constexpr int kSize = 64;
  Bitmap tread(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Each column is shifted by its distance from the middle, which bends a straight rib into a
      // chevron whose arms span about 19 of the 64 rows. Repeat joins the last row to the first,
      // so the pattern tiles.
      const float along = Repeat((y + std::abs(x + 0.5f - kSize / 2) * 0.6f) / kSize, 1);
      const float rib = SmoothStep(0.11f, 0.07f, std::abs(along - 0.5f));
      tread.At(x, y) = ToPixel(Lerp(Rgb(0xbcbcc2), kSnow, rib));
    }
  }
  return tread;
}

const SharedTexture& Tread() {
  static const auto tread =
      std::make_shared<Texture>(PaintTread(), TextureOptions{.mipmaps = true, .repeat = true});
  return tread;
}

Mesh SurfaceMesh(const ConveyorBeltOptions& o) {
  Mesh mesh;
  for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    // One repeat of the texture covers kTreadPitch, so a belt 5 long shows about 9.1 chevrons.
    mesh.vertices.push_back(
        {.position = {(corner.x - 0.5f) * o.width, o.height, (corner.y - 0.5f) * o.length},
         .uv = {corner.x, corner.y * o.length / kTreadPitch}});
  }
  mesh.AddQuad(0, 1, 2, 3);
  return mesh;
}

void Frame(Model& m, const ConveyorBeltOptions& o) {
  const float side = o.width / 2 + 0.06f;
  Block(m, {o.width, 0.12f, o.length - 0.1f}, kDeepSlate).At(0, 0.06f, 0);
  // The top ends 0.03 below the moving surface, so the two never share a plane: at height 0.5 this
  // runs from 0.11 to 0.47.
  Block(m, {o.width + 0.16f, o.height - 0.14f, o.length}, Darker(o.color, 0.12f))
      .At(0, o.height / 2 + 0.04f, 0);
  m.Box({0.14f, 0.2f, o.length + 0.06f}, Lighter(o.color, 0.45f))
      .Round(0.06f)
      .At(side, o.height - 0.03f, 0)
      .Mirror();
  Block(m, {0.02f, 0.06f, o.length - 0.2f}, kGold).At(side + 0.02f, o.height * 0.5f, 0).Mirror();
}

void Hood(Model& m, const ConveyorBeltOptions& o) {
  constexpr float kMouth = 0.95f;
  constexpr int kFlaps = 6;
  const float top = o.height + kMouth, flap = o.width / kFlaps;
  m.Box({0.22f, top + 0.1f, 1.4f}, kPaper)
      .At(o.width / 2 + 0.12f, top / 2 + 0.05f, 0)
      .Round(0.08f)
      .Brighten(0.3f)
      .Mirror();
  m.Box({o.width + 0.56f, 0.32f, 1.5f}, kUniform).At(0, top + 0.14f, 0).Round(0.12f);
  Block(m, {o.width + 0.1f, kMouth, 0.04f}, kInk).At(0, top - kMouth / 2, 0.62f);
  // The first flap is centred half a flap in from the edge, and the hems hang 0.035 above the
  // belt.
  m.Box({flap - 0.015f, kMouth - 0.03f, 0.03f}, kCharcoal)
      .At((flap - o.width) / 2, top - kMouth / 2 + 0.02f, -0.58f)
      .Repeat(kFlaps, kRight * flap);
}

std::string VariantOf(const ConveyorBeltOptions& o) {
  // Speed and tread are absent because neither cached model reads them.
  return fmt::format("{} {} {} {}", o.length, o.width, o.height, Hex(o.color));
}

}  // namespace

void ConveyorBelt::OnUpdate() {
  float& offset = surface->Slot(0).uvOffset.y;
  // Lowering the offset carries the pattern towards +z, by about 1.8 repeats a second at speed 1.
  // Dropping whole repeats can't be seen, as the texture tiles.
  offset = Repeat(offset - speed * Time::Delta() / kTreadPitch, 1);
}

ConveyorBelt& AddConveyorBelt(Node& parent, const Pose& pose, const ConveyorBeltOptions& o) {
  Node& frame = AddPiece(parent, {"ConveyorBelt", VariantOf(o)}, pose, [&](Model& m) { Frame(m, o); });
  Node& surface = frame.AddChild("Surface");
  surface.Add<Unmerged>();
  ConveyorBelt& belt = frame.Add<ConveyorBelt>();
  belt.speed = o.speed;
  belt.surface =
      surface.Add<MeshRenderer>(Share(SurfaceMesh(o)), Material{.color = o.tread, .texture = Tread()});
  belt.surface->castsShadow = false;
  return belt;
}

Node& AddBeltHood(Node& parent, const Pose& pose, const ConveyorBeltOptions& belt) {
  return AddPiece(parent, {"BeltHood", VariantOf(belt)}, pose, [&](Model& m) { Hood(m, belt); });
}

}  // namespace kestrow::sets
