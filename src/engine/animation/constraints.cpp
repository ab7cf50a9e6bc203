#include "engine/animation/constraints.h"

#include "engine/animation/animation_system.h"

namespace kestrow {
namespace {

/// The direction of the part of `v` that stands square on `axis`; zero when there is next to none.
Vec3 Across(Vec3 v, Vec3 axis) {
  const Vec3 part = v - axis * Dot(v, axis);
  return Length(part) > 1e-3f * Length(v) ? Normalized(part) : Vec3();
}

/// Swings `bone` so that `end`, somewhere below it, lies in the direction of `point`.
void Swing(Node& bone, const Node& end, Vec3 point) {
  const Quat turn = FromToRotation(end.Position() - bone.Position(), point - bone.Position());
  AnimationSystem::Current().Bend(bone, turn * bone.Rotation(), 1);
}

}  // namespace

float Constraint::EffectiveWeight() const {
  const Rig* rig = GetNode().FindUpwards<Rig>();
  if (!rig) return Clamp01(weight);
  return rig->IsEnabled() ? Clamp01(weight) * Clamp01(rig->weight) : 0;
}

void Constraint::OnEnable() { AnimationSystem::Current().constraints.Join(*this); }

void Constraint::OnDisable() { AnimationSystem::Current().constraints.Leave(*this); }

void TwoBoneIk::Solve(float strength) {
  if (!mid || !tip || !target) return;
  const Quat tipRotation = Slerp(tip->Rotation(), target->Rotation(), strength * targetRotationWeight);
  const Vec3 origin = root->Position();
  const Vec3 goal = Lerp(tip->Position(), target->Position(), strength * targetPositionWeight);
  const Vec3 reach = Normalized(goal - origin);
  if (reach == Vec3()) return;

  // The middle joint lies where spheres of the two bones' lengths meet.
  const float upper = Distance(origin, mid->Position());
  const float lower = Distance(mid->Position(), tip->Position());
  const float span = Distance(origin, goal);
  const float along = Clamp((span * span + upper * upper - lower * lower) / (2 * span), -upper, upper);
  const float aside = std::sqrt(std::max(upper * upper - along * along, 0.0f));
  Swing(*root, *mid, origin + reach * along + BendDirection(reach, strength) * aside);
  Swing(*mid, *tip, goal);
  if (targetRotationWeight > 0) AnimationSystem::Current().Bend(*tip, tipRotation, 1);
}

// The limb keeps the way in which it is already bent, as far as the hint does not say otherwise.
Vec3 TwoBoneIk::BendDirection(Vec3 reach, float strength) const {
  const Vec3 origin = root->Position();
  const Vec3 limb = Normalized(tip->Position() - origin);
  Vec3 bend = Across(mid->Position() - origin, limb);
  if (bend == Vec3()) bend = Across(-root->Forward(), limb);
  if (bend == Vec3()) bend = Across(-root->Up(), limb);
  bend = FromToRotation(limb, reach) * bend;

  const Vec3 hinted = hint ? Across(hint->Position() - origin, reach) : Vec3();
  if (hinted == Vec3()) return bend;
  const float degrees = std::atan2(Dot(Cross(bend, hinted), reach), Dot(bend, hinted)) * kRadToDeg;
  return AngleAxis(degrees * Clamp01(strength * hintWeight), reach) * bend;
}

void AimConstraint::Solve(float strength) {
  Vec3 direction;
  float total = 0;
  for (const Source& source : sources) {
    if (!source.node || source.weight <= 0) continue;
    direction += Normalized(source.node->Position() - bone->Position()) * source.weight;
    total += source.weight;
  }
  if (Normalized(direction) == Vec3()) return;
  const Quat posed = bone->Rotation();
  const Vec3 axis = aimBy ? aimBy->Forward() : posed * aimAxis;
  const Quat aimed = RotateTowards(posed, FromToRotation(axis, direction) * posed, limit);
  AnimationSystem::Current().Bend(*bone, aimed * FromEuler(offset), strength * Clamp01(total));
}

}  // namespace kestrow
