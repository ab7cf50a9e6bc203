/*
 * Paints a man's eyes and mouth on his head and changes them with his mood. Each frame works out a
 * mood from the man's state and whether he is blinking, and the mesh is changed only when that
 * pair differs from the one shown. The meshes come from a cache shared by all the men, so there
 * are at most ten: five moods, with eyes open or shut. The drawing helpers place their points with
 * head::FacePoint, which takes a spot on the face and a lift off the skin; later layers get more
 * lift so that they show on top.
 */
#include "minigames/airport/plane_jam/staging/passenger_face.h"

#include <fmt/core.h>

#include "art/model/model_cache.h"
#include "art/people/head_shape.h"
#include "engine/frame/time.h"
#include "minigames/airport/plane_jam/animator_hashes.h"

namespace kestrow::PlaneJam {
namespace {

using namespace palette;
using Mood = PassengerFace::Mood;

constexpr float kBlinkSeconds = 0.13f, kGrudgeSeconds = 0.8f;

/// In degrees, anticlockwise from the top.
const Vec2 kWhole{90, 450}, kLowerHalf{90, 270}, kUpperHalf{-90, 90};

/// An oval painted on the face, or a sector of one.
Model& Spot(Model& m, Vec2 middle, Vec2 radii, float lift, Color color, Vec2 sector = kWhole) {
  // `u` runs round the oval and `v` from its middle to the rim. An angle of 0 points up, 90 to -x
  // and 180 down, so kLowerHalf, from 90 to 270, passes through the bottom.
  const auto pointAt = [=](float u, float v) {
    const float angle = Lerp(sector.x, sector.y, u) * kDegToRad;
    return head::FacePoint(middle + Vec2(-std::sin(angle), std::cos(angle)) * radii * v, lift);
  };
  // Small spots and sectors make do with four segments, as there are many men on screen.
  return m.Sheet(radii.x > 0.03f && sector == kWhole ? 7 : 4, 1, pointAt, color).Brighten(1);
}

/// A stroke whose outer end is `slope` higher than its middle, and whose ends droop by `arch`.
Model& Line(Model& m, Vec2 middle, float reach, float slope, float arch = 0) {
  const auto pointAt = [=](float u, float v) {
    // `x` runs from 1, the outer end, to -1. An arch of 0.05 puts both ends 0.05 below the middle,
    // for a happy eye; a negative arch lifts them, for a closed lid or a faint smile.
    const float x = 1 - 2 * u;
    return head::FacePoint(middle + Vec2(x * reach, x * slope - x * x * arch + (v - 0.5f) * 0.028f), 0.024f);
  };
  return m.Sheet(arch ? 3 : 1, 1, pointAt, kInk);
}

void WideEye(Model& m, float pupil) {
  Spot(m, {0.11f, -0.005f}, {0.07f, 0.08f}, 0.006f, kSnow);
  Spot(m, {0.102f, -0.008f}, Vec2(0.044f, 0.056f) * pupil, 0.014f, kInk);
  Spot(m, {0.11f, 0.012f}, Vec2(0.018f * pupil), 0.022f, kSnow);
}

void NarrowEye(Model& m, float slope) {
  Spot(m, {0.11f, 0.02f}, {0.07f, 0.085f}, 0.006f, kSnow, kLowerHalf);
  // Only the lower half of the white and pupil is drawn, and the lid's line covers their flat top.
  Spot(m, {0.104f, 0.02f}, {0.042f, 0.065f}, 0.014f, kInk, kLowerHalf);
  Line(m, {0.11f, 0.028f}, 0.076f, slope);
}

void Eye(Model& m, Mood mood, bool isShut) {
  // Comes before the blink, because these eyes are already arcs and look the same either way.
  if (mood == Mood::Overjoyed) {
    Line(m, {0.11f, 0.025f}, 0.062f, 0, 0.05f);
  } else if (isShut) {
    Line(m, {0.11f, -0.035f}, 0.066f, 0, -0.025f);
  } else if (mood == Mood::Bored || mood == Mood::Cross) {
    // A positive slope raises the outer end, so the lids fall towards the nose in a frown.
    NarrowEye(m, mood == Mood::Cross ? 0.035f : -0.008f);
  } else {
    WideEye(m, mood == Mood::Worried ? 0.72f : 1);
  }
}

Model& Mouth(Model& m, Mood mood) {
  switch (mood) {
    case Mood::Bored: return Line(m, {0, -0.145f}, 0.045f, 0, -0.014f);
    case Mood::Eager: return Spot(m, {0, -0.115f}, {0.072f, 0.06f}, 0.008f, kWine, kLowerHalf);
    case Mood::Worried: return Spot(m, {0, -0.145f}, {0.032f, 0.036f}, 0.008f, kWine);
    case Mood::Cross: return Spot(m, {0, -0.17f}, {0.075f, 0.065f}, 0.008f, kWine, kUpperHalf);
    default: return Spot(m, {0, -0.085f}, {0.1f, 0.1f}, 0.008f, kWine, kLowerHalf);
  }
}

SharedMesh FaceMesh(Mood mood, bool isShut) {
  return CachedMesh(fmt::format("plane jam/face {} {}", static_cast<int>(mood), isShut), [=](Model& m) {
    // Uses the same placing as the head that Passengers builds, or the features would not lie on
    // its skin.
    Model& face = AddBigHead(m);
    // Eye draws the one at +x, and the mirror supplies the other.
    face.Add(Eye, mood, isShut).Mirror();
    Mouth(face, mood);
  });
}

}  // namespace

Model& AddBigHead(Model& head) { return head.Group().At(0, 0.05f, 0).Turn(-24, 0, 0).Scale(1.36f); }

// Seeded by the man's place among his siblings, so that neighbours don't blink together.
PassengerFace::PassengerFace(StickMan& man) : man_(man), blinks_(man.GetNode().SiblingIndex()) {}

void PassengerFace::OnAttach() {
  GetNode().Add<MeshRenderer>().castsShadow = false;
  man_->refused.Add(*this, [this] { crossFor_ = kGrudgeSeconds; });
}

void PassengerFace::OnLateUpdate() {
  crossFor_ -= Time::Delta();
  const std::pair face(CurrentMood(), Blinks());
  // `shown_` starts out empty, which equals no pair, so the first frame always sets a mesh.
  if (std::exchange(shown_, face) != face)
    GetNode().Require<MeshRenderer>().mesh = FaceMesh(face.first, face.second);
}

// The order matters. A seated man is not in Idle, so he would look cross if inPlane were not asked
// first, and so would a walking one without the second test. A refusal then outranks the worry of
// waiting in line, but only until crossFor_ runs out.
Mood PassengerFace::CurrentMood() const {
  const std::string_view state = man_->settings.animator->CurrentState();
  if (man_->inPlane()) return Mood::Overjoyed;
  if (state == AnimatorHashes::Walk) return Mood::Eager;
  // Only a lost level takes him out of the rules' states.
  if (crossFor_ > 0 || state != AnimatorHashes::Idle) return Mood::Cross;
  if (man_->isGone()) return Mood::Worried;
  return man_->settings.mesh->outline.shown ? Mood::Eager : Mood::Bored;
}

bool PassengerFace::Blinks() {
  untilBlink_ -= Time::Delta();
  // A blink lasts while the timer falls from 0 to -0.13; then the next is set 2 to 5 seconds
  // ahead.
  if (untilBlink_ < -kBlinkSeconds) untilBlink_ = blinks_.Range(2.0f, 5.0f);
  return untilBlink_ < 0;
}

}  // namespace kestrow::PlaneJam
