/*
 * Starts clips on figures and matches face, speed and partner to them.
 */
#include "art/clips/acting.h"

namespace kestrow {
namespace {

std::optional<Expression> MoodFor(const Figure& figure, std::string_view clip) {
  // Without a face, or a mood that names an expression, this is empty and callers leave the face
  // alone.
  return figure.HasFace() ? ExpressionNamed(Clips().ScriptOf(clip).mood) : std::nullopt;
}

}  // namespace

void Perform(Figure& figure, std::string_view clip, float fade) {
  figure.BodyAnimator().speed = 1;
  figure.BodyAnimator().CrossFade(clip, fade);
  if (const std::optional<Expression> mood = MoodFor(figure, clip)) figure.GetFace().Show(*mood);
}

void SetDefaultClip(Figure& figure, std::string_view clip) {
  figure.BodyAnimator().SetDefaultState(clip, Clips().Get(clip)->loop ? figure.Phase() : 0);
  if (const std::optional<Expression> mood = MoodFor(figure, clip)) figure.GetFace().SetDefault(*mood);
}

void Stride(Figure& figure, std::string_view clip, float groundSpeed, float fade) {
  Perform(figure, clip, fade);
  const float natural = Clips().GroundSpeed(clip) * figure.GetNode().Scale().z;
  // Must follow Perform, which resets the speed to 1. A clip that covers 1.5 units a second, on a
  // figure scaled by 2, covers 3, so a ground speed of 4.5 plays it at 1.5.
  if (natural > 0) figure.BodyAnimator().speed = groundSpeed / natural;
}

void PerformTogether(Figure& lead, Figure& victim, const ClipBook& book, std::string_view clip) {
  const Pose place = book.PartnerPose(clip);
  victim.GetNode().SetPosition(lead.GetNode().ToWorld(place.position));
  victim.GetNode().SetRotation(lead.GetNode().Rotation() * FromEuler(place.euler));
  lead.BodyAnimator().speed = victim.BodyAnimator().speed = 1;
  // Both halves start at 0 with the same fade and speed, which keeps them in step. The clip's
  // script must have a partner.
  lead.BodyAnimator().CrossFade(clip, 0.1f, {.from = 0});
  victim.BodyAnimator().CrossFade(book.ScriptOf(clip).partner->clip, 0.1f, {.from = 0});
}

}  // namespace kestrow
