#include "app/service_views/poster.h"

#include "app/service_views/house_ads.h"
#include "art/ui/kit.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace kestrow {
namespace {

using namespace kit;

const Vec2 kSheet{800, 400};

/// Canvases know no fog, so a veil in its colour lets a distant poster fade with its board.
class HazeVeil final : public Component {
  void OnLateUpdate() override {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Node& eye = camera->GetNode();
    const Fog& fog = LightingOf(eye.GetScene()).fog;
    const float depth = glm::dot(GetNode().Position() - eye.Position(), eye.Forward());
    GetNode().Require<Shape>().color =
        fog.color.WithAlpha(fog.enabled ? InverseLerp(fog.start, fog.end, depth) : 0);
  }
};

void BuildSheet(Node& sheet, const HouseAd& ad) {
  AddShape(sheet, "Paper", Stretched(), {.fill = palette::Lighter(ad.tone.face), .fillBottom = ad.tone.face});
  AddEmblem(sheet, {anchor::kLeft, {170, 0}, Vec2(280)}).sprite = EmojiSprite(ad.emoji);
  AddText(sheet, "Slogan", Stretched({330, 30, 24, 30}), ad.sloganText, Outlined(76));
  AddShape(sheet, "Haze", Stretched(), {}).GetNode().Add<HazeVeil>();
}

}  // namespace

void PastePoster(MeshRenderer& surface) {
  // By place, so that neighbours differ and the game's random numbers are left alone.
  const Vec3 place = surface.GetNode().Position();
  const HouseAd ad = HouseAdNumber(RoundToInt(std::abs(place.x) * 3 + std::abs(place.z)));
  surface.SetEnabled(false);
  surface.GetNode().Spawn("Poster", [&](Node& poster) {
    BuildSheet(AddWorldCanvas(poster, "Sheet", kSheet, {.scale = {1 / kSheet.x, 1 / kSheet.y, 1}}), ad);
  });
}

}  // namespace kestrow
