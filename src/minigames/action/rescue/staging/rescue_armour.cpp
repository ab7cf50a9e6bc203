#include "minigames/action/rescue/staging/rescue_armour.h"

#include "art/model/model_cache.h"
#include "art/model/palette.h"

namespace kestrow::Rescue {
namespace {

using namespace palette;

/// Over a beanie, from the brow up: a shell, its rim, a strap under each ear and a plate at the front.
void Helmet(Model& m) {
  m.Dome({0.35f, 0.33f, 0.35f}, kOlive).Sides(20).At(0, 0.05f, 0);
  m.Torus(0.345f, 0.035f, kForest).Sides(20).At(0, 0.06f, 0).Scale(1, 1, 1.02f);
  m.Box({0.17f, 0.07f, 0.05f}, kForest).Round(0.02f).At(0, 0.16f, 0.335f).Turn(-22, 0, 0);
  for (const float side : {-1.0f, 1.0f})
    m.Capsule({side * 0.33f, 0.05f, 0.02f}, {side * 0.27f, -0.22f, 0.05f}, 0.022f, kInk).Sides(8);
}

/// Front and back plates over the chest, a band round the waist, straps over the shoulders and three pouches.
void Vest(Model& m) {
  m.Box({0.5f, 0.4f, 0.4f}, kOlive).Round(0.09f).At(0, 0, 0);
  m.Box({0.52f, 0.07f, 0.42f}, kForest).Round(0.03f).At(0, -0.17f, 0);
  for (const float side : {-1.0f, 1.0f})
    m.Box({0.1f, 0.06f, 0.36f}, kForest).Round(0.025f).At(side * 0.16f, 0.2f, 0);
  for (const float x : {-0.14f, 0.0f, 0.14f})
    m.Box({0.1f, 0.12f, 0.05f}, kForest).Round(0.02f).At(x, -0.06f, 0.205f);
}

}  // namespace

void ArmourModel(Node& model, ArmorType type) {
  const bool helmet = type == ArmorType::helmet;
  AddModel(model, helmet ? "RescueHelmet" : "RescueVest", helmet ? Helmet : Vest);
}

}  // namespace kestrow::Rescue
