#pragma once

#include "art/clips/clip_book.h"
#include "art/people/figure.h"

namespace kestrow {

/// How high the seat is under the sitting clips, whose figure stands on the floor below its middle. On a
/// higher seat, raise the figure by the difference and its feet dangle.
inline constexpr float kSeatHeight = 0.3f;

/// Fades to a clip of the library, and to the face that suits it: `Perform(officer, "Wave")`.
void Perform(Figure& figure, std::string_view clip, float fade = 0.2f);

/// Starts with that clip and face, now and whenever the figure is shown. This is the one for staging, where
/// Perform does nothing. A loop starts at a place of the figure's own, so that neighbours are out of step.
void SetDefaultClip(Figure& figure, std::string_view clip);

/// Plays a walk or a run so that its feet keep pace with `groundSpeed`, in world units a second. It sets the
/// animator's speed, which the next Perform puts back.
void Stride(Figure& figure, std::string_view clip, float groundSpeed, float fade = 0.2f);

/// Stands `victim` where a clip for two needs it and starts both halves. Both animators need the book's
/// graph.
void PerformTogether(Figure& lead, Figure& victim, const ClipBook& book, std::string_view clip);

}  // namespace kestrow
