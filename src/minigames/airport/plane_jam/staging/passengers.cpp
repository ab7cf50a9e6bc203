/*
 * Makes a bare node into a passenger: something to tap, a figure with its clips, the StickMan that
 * the rules drive, a face and some reactions. The body gets its mesh only when `dressed` gives him
 * a colour, so the listener must be in place before that fires. The rules move the node itself,
 * while the small gestures turn the body within it, so neither disturbs the other. What differs
 * from man to man, such as skin and the phase of his idling, follows from his sibling index and is
 * the same each time.
 */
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
#include "minigames/airport/plane_jam/staging/passenger_face.h"
#include "minigames/airport/plane_jam/staging/tour_groups.h"
#include "minigames/airport/plane_jam/stick_man.h"

namespace kestrow::PlaneJam {
namespace {

using namespace palette;
using namespace skeleton;

constexpr float kFigureScale = 0.66f;
constexpr std::array kSkins = {kSkinPale, kSkinTan, kSkinLight, kSkinBrown, kSkinGolden};

/// The hat is squashed, or it would hide the man behind.
void Head(Tailor& t, const TourGroup& group, Color skin) {
  Model& head = AddBigHead(t.Head());
  // Goes all the way round but stops at 42 degrees above the middle, as the hat covers the crown.
  const auto skull = [](float u, float v) { return head::Point(180 - 360 * u, Lerp(-90, 42, v)); };
  head.Sheet(12, 5, skull, skin).Brighten(head::kBrightening);
  head.Add(group.hat, group.color).Sides(9).At(0, 0.135f, -0.01f).Scale(1, 0.72f, 1);
}

void Limb(Tailor& t, Bone bone, float length, float radius, Color color) {
  // The limb hangs down from its joint and is capped a little above it, which hides the gap when
  // it bends.
  t.Pair(bone).Lathe({{radius * 0.9f, -length}, {radius, 0.02f}, {0, radius}}, color).Sides(4);
}

void Body(Tailor& t, Color color, Color skin) {
  // Both ends have a radius of 0, which closes the shape.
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
  // Men of the same colour and skin share one mesh. The hat is not in the key, so it has to follow
  // from the colour.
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
    // Ends a shake that is still running, or a quick second tap would start from a body already
    // turned.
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
  // The centre is half the height up, so the box stands on the floor and reaches to 1.2.
  node.Add<BoxCollider>(Vec3(0.88f, 1.2f, 0.6f)).center = {0, 0.6f, 0};
  auto& figure = node.AddChild("Body", {.scale = Vec3(kFigureScale)}).Add<Figure>();
  figure.BodyAnimator().SetGraph(PassengerGraph());
  // A starting phase of his own keeps the crowd from swaying in step.
  figure.BodyAnimator().SetDefaultState(AnimatorHashes::Idle, RandomSource(node.SiblingIndex()).Value());
  figure.Body().outline = {.color = kInk, .width = 6};

  Node& sparkle = AddEffect(node, Effect::Sparkle, {kUp * 1.1f}, EffectStart::OnEnable).GetNode();
  // Switched off at once; since the effect starts on enable, it plays whenever the node is
  // switched on.
  sparkle.SetActive(false);
  auto& man = node.Add<StickMan>(StickMan::Settings{
      .animator = figure.BodyAnimator(), .mesh = figure.Body(), .particleSystem = sparkle});
  man.FaceFront();
  // The skin is picked once and kept whatever colour he is given: the man at index 7 gets 7 % 5 =
  // 2, kSkinLight.
  man.dressed.Add(figure, [&figure, skin = kSkins[node.SiblingIndex() % kSkins.size()]](ColorType type) {
    figure.Body().mesh = PassengerMesh(GroupOf(type), skin);
  });
  // A child of the bone is placed relative to it, so the bone's rest position is taken off the
  // head's centre. Hung there, the face follows each nod.
  figure.BoneNode(Bone::Head)
      .AddChild("Face", {kHeadCenter - RestPosition(Bone::Head)})
      .Add<PassengerFace>(man);
  AddReactions(man, figure.GetNode());
}

}  // namespace kestrow::PlaneJam
