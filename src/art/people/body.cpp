#include "art/people/body.h"

#include "art/model/model_cache.h"
#include "art/people/wardrobe/wardrobe.h"

namespace kestrow {
namespace {

using namespace skeleton;

constexpr int kLimbSides = 12;

/// Hangs from a ball centred on its joint. The next segment's ball has this one's end radius, so the two stay
/// joined however they bend.
Model& Segment(Model& joint, float length, float radius, float endRadius, Color color) {
  Outline profile = surfaces::Arc({}, radius, 0, 90, 3);
  profile.insert(profile.begin(), {{0, -length - 0.01f}, {endRadius, -length}});
  return joint.Lathe(profile, color).Sides(kLimbSides);
}

Color Flushed(Color skin, float amount) { return Lerp(skin, skin * Rgb(0xff8f85), amount); }

void ModelHead(Tailor& t) {
  const Color skin = t.outfit.features.skin;
  t.Head().Sheet(
      24, 14, [](float u, float v) { return head::Point(180 - 360 * u, 180 * v - 90); }, skin);
  t.Head()
      .Ellipsoid({0.05f, 0.062f, 0.032f}, Flushed(skin, 0.12f))
      .At(0.298f, -0.04f, 0)
      .Turn(0, 25, -10)
      .Mirror();
  t.Head()
      .Ellipsoid(Vec3(0.036f, 0.028f, 0.032f) * t.outfit.nose, Flushed(skin, 0.3f))
      .At(head::FacePoint({0, -0.066f}))
      .Sides(10);
  t.Trunk().Lathe({{0.085f, 1.06f}, {0.075f, 1.2f}}, Flushed(skin, 0.2f)).Bind(Bone::Neck);
}

void ModelTrunk(Tailor& t) {
  t.AddPatch({.heights = {Tailor::kWaist, Tailor::kNape}, .lift = 0}, t.outfit.top);
  t.AddPatch({.heights = {Tailor::kCrotch, Tailor::kWaist}, .lift = 0}, t.outfit.bottom);
}

void ModelArms(Tailor& t) {
  const Outfit& outfit = t.outfit;
  const bool sleeved = outfit.sleeves == Cover::Long;
  const Color arm = sleeved ? outfit.sleeveColor : outfit.features.skin;
  const Color shoulder = outfit.sleeves == Cover::None ? arm : outfit.sleeveColor;
  const float top = t.physique.arm + (outfit.sleeves == Cover::Short ? 0.008f : 0.003f);
  const float reach = kShoulderSpread - RestPosition(Bone::RightShoulder).x;
  t.Pair(Bone::RightShoulder)
      .Lathe({{top + 0.014f, 0}, {top - 0.003f, reach}, {0, reach}}, shoulder)
      .Aim(kRight)
      .Sides(kLimbSides);
  if (outfit.sleeves == Cover::Short) {
    Segment(t.Pair(Bone::RightArm), 0.125f, top, top + 0.002f, shoulder);
    t.Pair(Bone::RightArm)
        .Lathe({{0, -kUpperArm}, {t.Elbow(), -kUpperArm}, {t.physique.arm, -0.08f}}, arm)
        .Sides(kLimbSides);
  } else {
    Segment(t.Pair(Bone::RightArm), kUpperArm, top, t.Elbow(), arm);
  }
  Segment(t.Pair(Bone::RightForeArm), kForeArm, t.Elbow(), t.Wrist() + (sleeved ? 0.006f : -0.006f), arm);
}

void ModelHands(Tailor& t) {
  const Color color = t.outfit.gloves.value_or(t.outfit.features.skin);
  Model& hand = t.Pair(Bone::RightHand).Group().Scale(0.55f + t.physique.arm * 7);
  hand.Ellipsoid({0.054f, 0.082f, 0.068f}, color).At(0, -0.052f, 0).Sides(12);
  hand.Capsule({-0.008f, -0.03f, 0.04f}, {-0.018f, -0.058f, 0.078f}, 0.027f, color).Sides(8);
}

void ModelLegs(Tailor& t) {
  const Outfit& outfit = t.outfit;
  const Color skin = outfit.features.skin;
  const bool trousers = outfit.legs == Cover::Long;
  const float knee = t.Knee() * (trousers ? 1 : 0.85f);
  Segment(t.Pair(Bone::RightUpLeg), kThigh, t.physique.leg, knee, trousers ? outfit.bottom : skin);
  Segment(t.Pair(Bone::RightLeg), kShin, knee, knee * (trousers ? 0.94f : 0.76f),
          trousers ? outfit.bottom : skin);
  if (outfit.legs != Cover::Short) return;
  Segment(t.Pair(Bone::RightUpLeg), 0.17f, t.physique.leg + 0.007f, t.physique.leg + 0.004f, outfit.bottom);
}

void ModelShoes(Tailor& t) {
  constexpr float kLength = (kToeReach + kHeelReach) / 2, kSole = 0.028f;
  const float width = 0.036f + t.physique.leg / 2;
  Model& shoe = t.Pair(Bone::RightFoot).Group().At(0, -kAnkleHeight, kToeReach - kLength).Sides(14);
  shoe.Lathe(surfaces::Arc({}, 1, 0, 90, 4), t.outfit.shoes).Scale(width, 0.1f, kLength).At(0, kSole, 0);
  shoe.Cylinder(1, kSole, t.outfit.soles)
      .Round(0)
      .Scale(width + 0.004f, 1, kLength + 0.004f)
      .At(0, kSole / 2, 0);
}

}  // namespace

SharedMesh BodyMesh(const Outfit& outfit) {
  return CachedMesh("people/" + outfit.id, [&](Model& model) {
    Tailor tailor(model.Bones(RestPositions()), outfit);
    for (auto part : {ModelHead, ModelTrunk, ModelArms, ModelHands, ModelLegs, ModelShoes}) part(tailor);
    for (const Garment& garment : outfit.wear) FindPattern(garment.name)(tailor, garment);
  });
}

}  // namespace kestrow
