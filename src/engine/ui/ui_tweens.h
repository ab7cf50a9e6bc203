#pragma once

#include "engine/tween/tweens.h"

namespace kestrow {

class Graphic;
class Group;
class RectTransform;
class Slider;

namespace tween {

// The target of these three is the rect's node, as for the other tweens of a pose.
Tween MoveAnchored(RectTransform& rect, Vec2 to, float seconds);
Tween MoveAnchored(RectTransform& rect, Axis axis, float to, float seconds);
/// Of the size delta.
Tween Resize(RectTransform& rect, Vec2 to, float seconds);

Tween Tint(Graphic& graphic, Color to, float seconds);
Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween Fade(Group& group, float alpha, float seconds);
Tween Fill(Graphic& graphic, float amount, float seconds);
Tween Slide(Slider& slider, float value, float seconds);

}  // namespace tween
}  // namespace kestrow
