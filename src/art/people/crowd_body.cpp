/*
 * Builds the cheap body of a person in a crowd as one skinned mesh, with eyes and mouth laid on as
 * flat patches. CrowdMesh hands a Tailor to ModelCrowdFigure, which adds trunk, head, arms and
 * legs to the same model. Of the garments only a chest band gets a shape of its own; headgear and
 * hair come down to one colour for the crown.
 */
#include "art/model/model_cache.h"
#include "art/people/body.h"
#include "art/people/wardrobe/wardrobe.h"

namespace kestrow {
namespace {

using namespace skeleton;

/// Hair, or else what covers it.
Color CrownColor(const Outfit& outfit) {
  // Headgear is sought through the whole outfit before hair is, so a hat gives the colour even if
  // hair comes first in `wear`. A tonsure is passed over, which leaves the crown skin-coloured if
  // nothing else covers it.
  for (const GarmentPatterns& shelf : {HeadgearPatterns(), HairPatterns()}) {
    for (const Garment& garment : outfit.wear) {
      if (shelf.contains(garment.name) && garment.name != "tonsure") return garment[0];
    }
  }
  return outfit.features.skin;
}

void ModelCrowdHead(Tailor& t) {
  constexpr int kSides = 8;
  // Seen small, the head is most of a crowd's triangles; the rest are already as few as the shape allows.
  const int fewer = t.outfit.fineness < 1 ? 1 : 0;
  const auto face = [](float u, float v) { return head::Point(180 - 360 * u, Lerp(-90, 34, v), 0.012f); };
  // The lower edge is not level: it is at 30 where `around` is 28 and has dropped to -36 at 168.
  // Standing 0.042 out against the face's 0.012, the crown hides the face where they overlap.
  const auto crown = [](float u, float v) {
    const float around = 180 - 360 * u;
    return head::Point(around, Lerp(Lerp(30, -36, std::abs(around) / 140 - 0.2f), 90, v), 0.042f);
  };
  t.Head().Sheet(kSides, 4 - fewer, face, t.outfit.features.skin).Brighten(head::kBrightening);
  t.Head().Sheet(kSides, 3 - fewer, crown, CrownColor(t.outfit));
  const auto eye = [](float u, float v) {
    return head::FacePoint(
        head::kEye + Vec2(0.5f - u, v - 0.5f) * Vec2(0.075f - 0.09f * std::abs(v - 0.5f), 0.11f), 0.008f);
  };
  const auto mouth = [](float u, float v) {
    return head::FacePoint({(0.5f - u) * (0.06f + 0.07f * v), 0.04f * v - 0.15f}, 0.014f);
  };
  t.Head().Sheet(1, 3, eye, palette::kInk).Mirror();
  t.Head().Sheet(1, 1, mouth, palette::kWine);
}

/// One tube for the whole limb, whose middle ring is shared by its two bones.
void ModelLimbs(Tailor& t, Bone upper, Bone lower, Outline profile, Color cloth, Color end) {
  // Both are worked out before the profile is moved into the lathe. The extra 0.005 keeps the
  // second ring itself on the hand's or shoe's side of the comparison.
  const float joint = RestPosition(lower).y, cuff = profile.at(1).y + 0.005f;
  const auto weigh = [=](Vec3 point) {
    const BodySide side = point.x < 0 ? BodySide::Left : BodySide::Right;
    return Between(Sided(upper, side), Sided(lower, side),
                   InverseLerp(joint + 0.05f, joint - 0.05f, point.y));
  };
  const auto paint = [=](Vec3 point) { return point.y <= cuff ? end : cloth; };
  t.Pair(upper).Lathe(std::move(profile), cloth).Sides(4).Paint(paint).Weigh(weigh);
}

void ModelCrowdTrunk(Tailor& t) {
  const Vec2 hips(t.physique.hips + 0.02f, 0.6f), chest(t.physique.chest + 0.05f, 1.04f);
  Model& trunk = t.Trunk().Scale(1, 1, 0.85f).Sides(6);
  trunk.Lathe({{0, 0.55f}, hips, chest, {0, 1.16f}}, t.outfit.top).Turn(0, 30, 0);

  // Wider than it is close up, or it would not show, and on the front alone.
  const auto band = std::ranges::find(t.outfit.wear, "chestBand", &Garment::name);
  if (band == t.outfit.wear.end()) return;
  const Vec2 proud(0.014f, 0);
  // Both ends lie on the trunk's own line from hips to chest, at heights 0.758 and 0.926, pushed
  // out by 0.014 so that the band clears it.
  trunk.Lathe({Lerp(hips, chest, 0.36f) + proud, Lerp(hips, chest, 0.74f) + proud}, (*band)[0]).Arc(180);
}

void ModelCrowdFigure(Tailor& t) {
  const Outfit& outfit = t.outfit;
  ModelCrowdTrunk(t);
  ModelCrowdHead(t);
  // A profile must start at its lowest point, as ModelLimbs takes the second entry for the cuff:
  // here the rings at -0.55 and -0.45 are skin, and those from -0.37 up are sleeve.
  ModelLimbs(
      t, Bone::RightArm, Bone::RightForeArm,
      {{0, -0.55f}, {0.095f, -0.45f}, {0.072f, -0.37f}, {0.082f, -kUpperArm}, {0.1f, 0.02f}, {0, 0.085f}},
      outfit.sleeveColor, outfit.features.skin);
  ModelLimbs(t, Bone::RightUpLeg, Bone::RightLeg,
             {{0, -kLegHeight},
              {0.125f, 0.02f - kLegHeight},
              {0.095f, 0.11f - kLegHeight},
              {0.1f, -kThigh},
              {0.12f, 0.05f}},
             outfit.bottom, outfit.shoes);
}

}  // namespace

SharedMesh CrowdMesh(const Outfit& outfit) {
  return CachedMesh("crowd/" + outfit.id, [&](Model& model) {
    Tailor tailor(model.Bones(RestPositions()), outfit);
    ModelCrowdFigure(tailor);
  });
}

}  // namespace kestrow
