#include "minigames/airport/plane_jam/staging/passengers.h"

#include <fmt/core.h>

#include "art/clips/clip_book.h"
#include "art/effects/effects.h"
#include "art/model/model_cache.h"
#include "art/people/figure.h"
#include "art/people/tailor.h"
#include "core/util/sound/sound_manager.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "minigames/airport/plane_jam/animator_hashes.h"
#include "minigames/airport/plane_jam/staging/tour_groups.h"
#include "minigames/airport/plane_jam/stick_man.h"

namespace kestrow::PlaneJam {
namespace {

using namespace palette;
using namespace skeleton;

constexpr float kFigureScale = 0.7f;
constexpr std::array kSkins = {kSkinPale, kSkinTan, kSkinLight, kSkinBrown, kSkinGolden};

/// An oval painted on the face, or with `degrees` of 180 its lower half.
Model& Spot(Model& head, Vec2 middle, Vec2 radii, float lift, Color color, float degrees = 360) {
  const auto pointAt = [=](float u, float v) {
    const float angle = (90 + u * degrees) * kDegToRad;
    return head::FacePoint(middle + Vec2(-std::sin(angle), std::cos(angle)) * radii * v, lift);
  };
  return head.Sheet(radii.x > 0.03f ? 7 : 4, 1, pointAt, color).Brighten(1);
}

/// Large, and tipped back to look up at the camera.
void Head(Tailor& t, const TourGroup& group, Color skin) {
  Model& head = t.Head().Group().At(0, 0.05f, 0).Turn(-24, 0, 0).Scale(1.36f);
  const auto skull = [](float u, float v) { return head::Point(180 - 360 * u, Lerp(-90, 42, v)); };
  head.Sheet(12, 5, skull, skin).Brighten(head::kBrightening);
  Spot(head, {0.11f, -0.005f}, {0.068f, 0.078f}, 0.006f, kSnow).Mirror();
  Spot(head, {0.102f, -0.008f}, {0.042f, 0.054f}, 0.014f, kInk).Mirror();
  Spot(head, {0.11f, 0.014f}, {0.018f, 0.018f}, 0.022f, kSnow).Mirror();
  Spot(head, {0, -0.115f}, {0.065f, 0.055f}, 0.008f, kWine, 180);
  head.Add(group.hat, group.color).Sides(9).At(0, 0.135f, -0.02f).Turn(-8, 0, 0);
}

void Limb(Tailor& t, Bone bone, float length, float radius, Color color) {
  t.Pair(bone).Lathe({{radius * 0.9f, -length}, {radius, 0.02f}, {0, radius}}, color).Sides(4);
}

void Body(Tailor& t, Color color, Color skin) {
  const Outline trunk{{0, 0.46f}, {0.27f, 0.55f}, {0.3f, 0.78f}, {0.25f, 1.04f}, {0, 1.16f}};
  t.Trunk().Lathe(trunk, color).Sides(8).Scale(1, 1, 0.85f).Brighten(0.3f);
  Limb(t, Bone::RightArm, kUpperArm, 0.11f, color);
  Limb(t, Bone::RightForeArm, kForeArm, 0.1f, color);
  t.Pair(Bone::RightHand).Ball(0.105f, skin).Sides(5).At(0, -0.04f, 0);
  Limb(t, Bone::RightUpLeg, kThigh, 0.125f, Darker(color, 0.15f));
  Limb(t, Bone::RightLeg, kShin, 0.115f, Darker(color, 0.15f));
  t.Pair(Bone::RightFoot)
      .Lathe({{0.12f, 0}, {0.09f, 0.1f}, {0, 0.13f}}, kSnow)
      .Sides(6)
      .Scale(1, 1, 1.4f)
      .At(0, -kAnkleHeight, 0.05f);
}

SharedMesh PassengerMesh(const TourGroup& group, Color skin) {
  return CachedMesh(fmt::format("plane jam/passenger {} {}", Hex(group.color), Hex(skin)), [&](Model& model) {
    const Outfit anyone;
    Tailor tailor(model.Bones(RestPositions()), anyone);
    Head(tailor, group, skin);
    Body(tailor, group.color, skin);
  });
}

const AnimationGraph& PassengerGraph() {
  static const AnimationGraph kGraph =
      Clips().Graph({{.name = AnimatorHashes::Idle, .clip = "HappyIdle", .speed = 0.7f},
                     {.name = AnimatorHashes::Walk, .clip = "Run", .speed = 1.6f},
                     {.name = AnimatorHashes::Sitting, .clip = "SitCheer"}});
  return kGraph;
}

/// What a man does of his own accord. The rules would run without it.
void AddReactions(StickMan& man, Node& body) {
  man.refused.Add(body, [&body] {
    tween::Complete(body);
    tween::PunchRotation(body, {0, 35, 10}, 0.4f);
  });
  man.undone.Add(body, [&body] { PlayEffect(body, Effect::Poof, body.Position() + kUp * 0.6f, 0.7f); });
  man.boarding.Add(man, [&man](Node& chair) {
    tween::Jump(man.GetNode(), chair.Position(), 0.3f, {.height = 1.4f});
    SoundManager::Play(WhichSound::BusEscapePop);
  });
}

}  // namespace

void BuildPassenger(Node& node) {
  node.layer = kStickManLayer;
  node.Add<BoxCollider>(Vec3(0.88f, 1.2f, 0.6f)).center = {0, 0.6f, 0};
  auto& figure = node.AddChild("Body", {.scale = Vec3(kFigureScale)}).Add<Figure>();
  figure.BodyAnimator().SetGraph(PassengerGraph());
  figure.BodyAnimator().SetDefaultState(AnimatorHashes::Idle, RandomSource(node.SiblingIndex()).Value());
  figure.Body().outline = {.color = kInk, .width = 6};

  auto& man = node.Add<StickMan>();
  man.animator = figure.BodyAnimator();
  man.mesh = figure.Body();
  man.particleSystem = AddEffect(node, Effect::Sparkle, {kUp * 1.1f}, EffectStart::OnEnable).GetNode();
  man.particleSystem->SetActive(false);
  man.FaceFront();
  man.dressed.Add(figure, [&figure, skin = kSkins[node.SiblingIndex() % kSkins.size()]](ColorType type) {
    figure.Body().mesh = PassengerMesh(GroupOf(type), skin);
  });
  AddReactions(man, figure.GetNode());
}

}  // namespace kestrow::PlaneJam
