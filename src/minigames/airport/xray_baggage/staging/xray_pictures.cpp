#include "minigames/airport/xray_baggage/staging/xray_pictures.h"

#include <stdexcept>

#include <fmt/core.h>

#include "art/items/items.h"

namespace kestrow::XrayBaggage {
namespace {

using sets::LuggageKind;

constexpr Color kOverexposed{1.7f, 1.7f, 1.7f, 1};

/// The room inside a bag, seen from its side.
struct Hold {
  LuggageKind kind;
  Vec2 center;
  Vec2 size;
  float roll = 0;  ///< Lays a tall bag down; `size` is as it then lies.
};

const Hold kHolds[] = {
    {LuggageKind::Suitcase, {0, 0.29f}, {0.72f, 0.5f}},
    {LuggageKind::Roller, {0, 0.39f}, {0.56f, 0.44f}, 90},
    {LuggageKind::Duffel, {0, 0.225f}, {0.72f, 0.38f}},
    {LuggageKind::Briefcase, {0, 0.22f}, {0.6f, 0.39f}},
    {LuggageKind::GuitarCase, {0, 0.24f}, {0.88f, 0.42f}},
};

const Hold& HoldOf(LuggageKind kind) {
  const auto hold = std::ranges::find(kHolds, kind, &Hold::kind);
  if (hold == std::end(kHolds)) throw std::invalid_argument(fmt::format("no {} is scanned", NameOf(kind)));
  return *hold;
}

/// One or two things lie in a row; more lie in two. They are tilted as if thrown in.
void Pack(Model& m, const std::vector<const items::Item*>& goods, Vec2 room) {
  const int count = static_cast<int>(goods.size());
  const int columns = std::min(count, 2), rows = (count + 1) / 2;
  const Vec2 cell = room / Vec2(columns, rows);
  // Rows may overlap a little, and more so when the lower one fits between the upper two.
  const float size = std::min(cell.x * 0.88f, cell.y * (count == 3 ? 1.2f : count == 4 ? 1.05f : 0.97f));
  for (int i = 0; i < count; ++i) {
    const bool aloneInRow = i == count - 1 && i % 2 == 0;
    const float x = aloneInRow ? 0 : (i % 2 - 0.5f) * cell.x;
    m.Add(goods[i]->make)
        .Detail(2)
        .Scale(size)
        .Turn(0, 0,
              count == 1   ? 0
              : i % 3 == 0 ? 9
                           : -8)
        .At(x, ((rows - 1) / 2.0f - i / 2) * cell.y, 0);
  }
}

void BuildScan(Node& node, const Hold& hold, const std::vector<const items::Item*>& goods) {
  const auto shell = [&](Model& m) {
    m.Detail(2)
        .Group()
        .Turn(0, 0, hold.roll)
        .Add(sets::LuggageModel, hold.kind, kWhite)
        .At(-Vec3(hold.center, 0));
  };
  AddUniqueModel(node, "Bag", shell).Require<MeshRenderer>().Slot(0) =
      Material::XRay(Rgb(0x4fb4ff).WithAlpha(0.5f));
  const auto contents = [&](Model& m) { Pack(m, goods, hold.size); };
  AddUniqueModel(node, "Contents", contents).Require<MeshRenderer>().Slot(0) = {.color = kOverexposed,
                                                                                .shading = Shading::XRay};
}

}  // namespace

Sprite XrayPicture(const XrayPictureData& picture) {
  const Hold& hold = HoldOf(picture.bag);
  std::vector<const items::Item*> goods;
  for (const int nameId : picture.contents) goods.push_back(&items::ItemWithText(nameId));
  const PictureOptions sideOn{
      .width = 700, .height = 520, .yaw = 180, .pitch = 0, .fieldOfView = 0, .margin = 0.03f};
  return PictureOf([&hold, goods](Node& node) { BuildScan(node, hold, goods); }, sideOn);
}

}  // namespace kestrow::XrayBaggage
