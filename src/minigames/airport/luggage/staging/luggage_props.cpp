/*
 * Models the scale and its screen, and makes the templates from which the belt spawns its bags. A
 * bag's position in the table here is also its model id, so the table and the records have to
 * agree.
 */
#include "minigames/airport/luggage/staging/luggage_props.h"

#include "art/effects/effects.h"
#include "art/sets/luggage.h"
#include "minigames/airport/luggage/luggage_line_controller.h"

namespace kestrow::LuggageAiport {
namespace {

using namespace palette;
using sets::LuggageKind;

// Looked up by the records' `luggageModelID`, 0 to 7; reordering the entries would change the bags
// that existing levels show.
constexpr sets::LuggageOptions kBags[] = {
    {LuggageKind::Suitcase, kOrange}, {LuggageKind::Duffel, kTeal},   {LuggageKind::Roller, kMagenta},
    {LuggageKind::Trunk, kBrown},     {LuggageKind::Backpack, kLime}, {LuggageKind::Suitcase, kBlue},
    {LuggageKind::Parcel, kKhaki},    {LuggageKind::HatBox, kPurple},
};

void BuildBag(Node& node, Vec3 from, int id) {
  node.SetLocalPosition(from).SetLocalEuler({0, -14, 0});
  // Toy-large, so that the bag being weighed is the biggest thing on the screen.
  sets::AddLuggage(node, {.scale = Vec3(1.85f)}, kBags[id]);
  auto& bag = node.Add<LuggageObject>();
  bag.luggageID = id;
  bag.starParticle = AddEffect(node, Effect::Sparkle, {.position = {0, 0.6f, 0}});
}

}  // namespace

void Scale(Model& m) {
  // The heights hang from the deck: at 0.6 the pedestal spans 0 to 0.46, the gold band 0.46 to
  // 0.54 and the paper plate 0.52 to 0.6, level with the belt.
  m.Box({1.44f, kDeckHeight - 0.14f, 1.14f}, kUniform).At(0, kDeckHeight / 2 - 0.07f, 0).Round(0.1f);
  m.Box({1.38f, 0.08f, 1.08f}, kGold).At(0, kDeckHeight - 0.1f, 0).Round(0.04f);
  m.Box({1.26f, 0.08f, 0.98f}, kPaper).At(0, kDeckHeight - 0.04f, 0).Round(0.04f);
  m.Cylinder(0.035f, 0.02f, kSteel).At(0.54f, kDeckHeight, 0.4f).Mirror().MirrorZ();
}

void ScreenHousing(Model& m) { m.Box({kScreenSize + 0.16f, 0.24f}, kNavy).At(0, 0, 0.13f).Round(0.1f); }

// Its front lies at z = 0.045 - 0.05 = -0.005, just ahead of the housing's at 0.13 - 0.12 = 0.01,
// so the housing does not cover it.
void ScreenGlass(Model& m) { m.Box({kScreenSize, 0.1f}, kSnow).At(0, 0, 0.045f).Round(0.05f); }

std::vector<NodeTemplate> BagTemplates(Vec3 from) {
  std::vector<NodeTemplate> templates;
  // Both captures are by value, since the templates run after this function has returned.
  for (int id = 0; id < std::ssize(kBags); ++id)
    templates.emplace_back([from, id](Node& node) { BuildBag(node, from, id); });
  return templates;
}

}  // namespace kestrow::LuggageAiport
