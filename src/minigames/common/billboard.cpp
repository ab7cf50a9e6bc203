/*
 * Builds one model from a framed board and, when it stands, a pair of legs, then adds a child node
 * that carries the ad placement, scaled to the poster's face. The star belongs to the board's own
 * model, so it needs no poster to be there.
 */
#include "minigames/common/billboard.h"

#include "art/model/model_cache.h"
#include "services/ads/gadsme_ads_bootstrap.h"

namespace kestrow {
namespace {

using namespace palette;

constexpr float kRim = 0.14f;
constexpr float kDepth = 0.2f;

/// About its middle, with the face at z = 0.
void Board(Model& m, Vec2 face) {
  m.Box({face + 2 * kRim, kDepth}, kNavy).At(0, 0, kDepth / 2 + 0.01f).Round(0.08f);
  m.Box({face, 0.02f}, kMist).At(0, 0, 0.01f).Round(0);
  m.Extrude(StarOutline(face.y * 0.32f), 0.02f, kGold).Round(0);
  Model& lamp = m.Group().At(face.x * 0.28f, face.y / 2 + kRim, 0).Mirror().Detail(0.5f);
  lamp.Rod({0, 0, 0.1f}, {0, 0.25f, -0.3f}, 0.03f, kSteel);
  lamp.Dome({0.2f, 0.13f, 0.13f}, kSnow).At(0, 0.2f, -0.32f);
}

void Legs(Model& m, float width, float height) {
  Model& leg = m.Group().At(width * 0.3f, 0, kDepth / 2).Mirror().Detail(0.5f);
  leg.Rod({}, {0, height, 0}, 0.09f, kSteel);
  leg.Cylinder(0.2f, 0.24f, kConcrete).At(0, 0.12f, 0);
}

}  // namespace

Node& AddBillboard(Node& parent, const Pose& pose, const BillboardOptions& options) {
  const Vec2 face(options.width, options.width / 2);
  // By default 2.2 + 0.14 + 0.7 = 3.04. The board, rims included, is 1.68 high, so its lower edge
  // lies at 3.04 - 0.84 = 2.2, as `legs` asks.
  const float middle = options.legs + kRim + face.y / 2;
  const auto hoarding = [&](Model& m) {
    m.Add(Board, face).At(0, middle, 0);
    if (options.legs > 0) m.Add(Legs, options.width, options.legs + kRim);
  };
  Node& node = AddUniqueModel(parent, "Billboard", hoarding, pose);
  node.AddChild("Placement", {.position = {0, middle, -0.04f}, .scale = {face, 1}}).Add<GadsmePlacement>();
  return node;
}

}  // namespace kestrow
