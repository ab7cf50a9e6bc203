/*
 * Builds a dressed person as one skinned mesh, and can cut away what a seat hides. ModelBody sets
 * up bones and fineness, lets each body part add its shapes through one Tailor, then applies the
 * garments in the outfit's order. Single and batch builds share both that function and the naming,
 * which is how a mesh made in a batch is found later. Cutting works on a finished mesh and writes
 * a new one, so the whole mesh stays usable.
 */
#include "art/people/body.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "art/model/model_cache.h"
#include "art/people/wardrobe/wardrobe.h"

namespace kestrow {
namespace {

using namespace skeleton;

constexpr int kLimbSides = 12;

Model& Part(Tailor& t, Bone bone, Color color) {
  // Skin is told from cloth by colour alone, so a sleeve of exactly the skin's colour lands in the
  // skin's slot too.
  return t.Pair(bone).Sides(kLimbSides).Slot(color == t.outfit.features.skin ? kSkinSlot : 0);
}

/// Hangs from a ball centred on its joint. The next segment's ball has this one's end radius, so the two stay
/// joined however they bend.
Model& Segment(Tailor& t, Bone bone, float length, Vec2 radii, Color color) {
  Outline profile = surfaces::Arc({}, radii.x, 0, 90, 3);
  // The profile must climb from the bottom to keep its outside on the right, as Lathe expects. For
  // a length of 0.17 it starts on the axis at -0.18, goes out to radii.y at -0.17, then to radii.x
  // at 0 and over the ball.
  profile.insert(profile.begin(), {{0, -length - 0.01f}, {radii.y, -length}});
  return Part(t, bone, color).Lathe(profile, color);
}

// The factor keeps red and cuts green to about 0.56 and blue to 0.52, so any skin tone reddens in
// proportion.
Color Flushed(Color skin, float amount) { return Lerp(skin, skin * Rgb(0xff8f85), amount); }

void ModelHead(Tailor& t) {
  const Color skin = t.outfit.features.skin;
  Model& head = t.Head().Slot(kSkinSlot);
  // Rows crowd towards the chin, whose outline is seen; the crown is nearly always covered.
  head.Sheet(
          24, 13, [](float u, float v) { return head::Point(180 - 360 * u, (140 + 40 * v) * v - 90); }, skin)
      .Brighten(head::kBrightening);
  head.Ellipsoid({0.05f, 0.062f, 0.036f}, Flushed(skin, 0.12f))
      .At(0.298f, -0.045f, 0)
      .Turn(0, 30, -10)
      .Mirror();
  head.Ellipsoid(Vec3(0.036f, 0.028f, 0.032f) * t.outfit.nose, Flushed(skin, 0.3f))
      .At(head::FacePoint({0, -0.066f}))
      .Sides(10);
  t.Trunk().Lathe({{0.095f, 1.06f}, {0.08f, 1.2f}}, Flushed(skin, 0.2f)).Bind(Bone::Neck);
}

void ModelTrunk(Tailor& t) {
  t.AddPatch({.heights = {Tailor::kWaist, Tailor::kNape}, .lift = 0}, t.outfit.top);
  t.AddPatch({.heights = {Tailor::kCrotch, Tailor::kWaist}, .lift = 0}, t.outfit.bottom);
}

void ModelArms(Tailor& t) {
  const Outfit& outfit = t.outfit;
  const bool sleeved = outfit.sleeves == Cover::Long;
  const Color arm = sleeved ? outfit.sleeveColor : outfit.features.skin;
  // Short sleeves cover the shoulder but leave the arm bare, so the two colours are chosen apart.
  const Color shoulder = outfit.sleeves == Cover::None ? arm : outfit.sleeveColor;
  const float top = t.physique.arm + (outfit.sleeves == Cover::Short ? 0.005f : 0);
  const float reach = kShoulderSpread - RestPosition(Bone::RightShoulder).x;
  Part(t, Bone::RightShoulder, shoulder).Lathe({{0.098f, 0}, {top, reach}, {0, reach}}, shoulder).Aim(kRight);
  if (outfit.sleeves == Cover::Short) {
    Segment(t, Bone::RightArm, 0.125f, {top, top + 0.003f}, shoulder);
    // The bare arm begins inside the sleeve: its upper edge at -0.08 lies above the sleeve's end
    // at -0.125 and is 0.008 narrower than the sleeve's top, which leaves no gap between them.
    Part(t, Bone::RightArm, arm)
        .Lathe({{0, -kUpperArm}, {t.Elbow(), -kUpperArm}, {top - 0.008f, -0.08f}}, arm);
  } else {
    Segment(t, Bone::RightArm, kUpperArm, {top, t.Elbow()}, arm);
  }
  Segment(t, Bone::RightForeArm, kForeArm, {t.Elbow(), t.Wrist() + (sleeved ? 0.005f : -0.008f)}, arm);
}

void ModelHands(Tailor& t) {
  const Color color = t.outfit.gloves.value_or(t.outfit.features.skin);
  Model& hand = Part(t, Bone::RightHand, color).Group().Scale(0.65f + t.physique.arm * 6.5f);
  hand.Ellipsoid({0.054f, 0.082f, 0.068f}, color).At(0, -0.046f, 0);
  hand.Capsule({-0.008f, -0.03f, 0.04f}, {-0.018f, -0.058f, 0.078f}, 0.027f, color).Sides(8);
}

void ModelLegs(Tailor& t) {
  const Outfit& outfit = t.outfit;
  const Color skin = outfit.features.skin;
  const bool trousers = outfit.legs == Cover::Long;
  // Thigh and shin share this radius at the joint; changing it for one alone would open a step at
  // the knee.
  const float knee = t.Knee() * (trousers ? 1 : 0.85f);
  Segment(t, Bone::RightUpLeg, kThigh, {t.physique.leg, knee}, trousers ? outfit.bottom : skin);
  Segment(t, Bone::RightLeg, kShin, {knee, knee * (trousers ? 0.92f : 0.74f)},
          trousers ? outfit.bottom : skin);
  if (outfit.legs != Cover::Short) return;
  // Shorts go over the bare thigh made above, and the added radius keeps the cloth outside the
  // skin.
  Segment(t, Bone::RightUpLeg, 0.17f, t.physique.leg + Vec2(0.006f, 0.003f), outfit.bottom);
}

void ModelShoes(Tailor& t) {
  constexpr float kLength = (kToeReach + kHeelReach) / 2, kSole = 0.028f;
  const float width = 0.04f + t.physique.leg / 2;
  // kLength is half the foot, because the shapes below have radius 1 and are scaled by it. The
  // offset puts their centre midway: a toe reach of 0.2 and a heel reach of 0.1 would give 0.15
  // and 0.05, spanning -0.1 to 0.2.
  Model& shoe = t.Pair(Bone::RightFoot).Group().At(0, -kAnkleHeight, kToeReach - kLength).Sides(14);
  shoe.Lathe(surfaces::Arc({}, 1, 0, 90, 3), t.outfit.shoes).Scale(width, 0.11f, kLength).At(0, kSole, 0);
  shoe.Lathe({{0, 0}, {1, 0}, {1, kSole}}, t.outfit.soles).Scale(width, 1, kLength);
}

void ModelBody(const Outfit& outfit, Model& model) {
  Tailor tailor(model.Bones(RestPositions()).Thin(outfit.fineness), outfit);
  for (auto part : {ModelHead, ModelTrunk, ModelArms, ModelHands, ModelLegs, ModelShoes}) part(tailor);
  for (const Garment& garment : outfit.wear) FindPattern(garment.name)(tailor, garment);
}

std::string BodyName(const Outfit& outfit) { return "people/" + outfit.id; }

}  // namespace

SharedMesh BodyMesh(const Outfit& outfit) {
  return CachedMesh(BodyName(outfit), [&](Model& model) { ModelBody(outfit, model); });
}

namespace {

/// Whether every bone that the vertex moves with is one of `bones`.
bool MovesOnlyWith(const Vertex& vertex, std::initializer_list<Bone> bones) {
  const auto among = [&](std::uint8_t bone) {
    return std::ranges::find(bones, static_cast<Bone>(bone)) != bones.end();
  };
  const auto [first, second] = vertex.skin.bones;
  // At a blend of 1 the first bone has no weight, and at 0 the second has none, so a bone without
  // weight is not asked about.
  return (vertex.skin.blend == 1 || among(first)) && (vertex.skin.blend == 0 || among(second));
}

}  // namespace

bool HiddenBehind(SeatBack back, const Vertex& vertex) {
  if (MovesOnlyWith(vertex, {Bone::LeftLeg, Bone::LeftFoot, Bone::RightLeg, Bone::RightFoot})) return true;
  if (back == SeatBack::Hatch) {
    return MovesOnlyWith(vertex, {Bone::LeftUpLeg, Bone::LeftLeg, Bone::LeftFoot, Bone::RightUpLeg,
                                  Bone::RightLeg, Bone::RightFoot});
  }
  // A vertex that also moves with a shoulder or thigh fails this test and stays, which keeps those
  // joints covered.
  return back == SeatBack::High && vertex.position.y < Tailor::kNape &&
         MovesOnlyWith(vertex, {Bone::Hips, Bone::Spine, Bone::Spine1, Bone::Spine2});
}

SharedMesh WithoutHidden(std::string_view name, const SharedMesh& whole, SeatBack back) {
  return CachedMeshOf(name, [&] {
    Mesh kept{.bindPoses = whole->bindPoses};
    // Maps old vertex numbers to new ones, with UINT32_MAX for those not copied yet. Vertices are
    // copied at first use, so shared ones stay shared and unused ones drop out.
    std::vector<std::uint32_t> index(whole->vertices.size(), UINT32_MAX);
    const auto keep = [&](std::uint32_t vertex) {
      if (index[vertex] == UINT32_MAX) {
        index[vertex] = static_cast<std::uint32_t>(kept.vertices.size());
        kept.vertices.push_back(whole->vertices[vertex]);
      }
      return index[vertex];
    };
    const auto hidden = [&](std::uint32_t vertex) { return HiddenBehind(back, whole->vertices[vertex]); };
    for (const Triangle& t : whole->triangles) {
      // One visible corner is enough to keep a triangle, so the cut never eats into the part that
      // shows.
      if (hidden(t.a) && hidden(t.b) && hidden(t.c)) continue;
      kept.triangles.push_back({keep(t.a), keep(t.b), keep(t.c), t.slot});
    }
    return kept;
  });
}

void MakeBodiesAtOnce(const std::vector<Outfit>& outfits) {
  std::vector<std::pair<std::string, ModelFunction>> bodies;
  for (const Outfit& outfit : outfits)
    bodies.emplace_back(BodyName(outfit), [outfit](Model& model) { ModelBody(outfit, model); });
  CacheAtOnce(bodies);
}

}  // namespace kestrow
