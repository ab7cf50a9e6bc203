#include "minigames/airport/body_scanner/staging/cabin_pictures.h"

#include <fmt/core.h>

#include "engine/render/mesh_renderer.h"
#include "engine/render/model_picture.h"

namespace kestrow::XrayKabin {
namespace {

/// Brighter than white, so that where the model overlaps itself it burns out as on a real scan.
constexpr Color kScanLight{1.5f, 1.35f, 0.7f, 1};

}  // namespace

Sprite TabletPicture(const items::Item& item) {
  const PictureOptions flat{
      .width = 256, .height = 256, .yaw = 180, .pitch = 0, .fieldOfView = 0, .margin = 0.04f};
  const auto build = [item](Node& node) {
    MeshRenderer& model = items::AddItem(node, item).Require<MeshRenderer>();
    model.castsShadow = false;
    model.Slot(0) = {.color = kScanLight, .shading = Shading::XRay};
  };
  return PictureOf(fmt::format("body scanner/{}", item.key), build, flat);
}

}  // namespace kestrow::XrayKabin
