/*
 * Walks a figure in a straight line to a point, then switches it to its closing clip.
 */
#include "minigames/common/walking.h"

#include "art/clips/acting.h"
#include "engine/scene/node.h"

namespace kestrow {

Routine WalkTo(Handle<Figure> figure, Vec3 to, WalkOptions options) {
  Node& node = figure->GetNode();
  // 2.6 units at a speed of 1.3 take 2 seconds.
  const float seconds = Distance(node.Position(), to) / options.speed;
  Stride(*figure, options.clip, options.speed);
  tween::Face(node, to, 0.15f);
  tween::Move(node, to, seconds).SetEase(Ease::Linear);
  co_await Seconds(seconds);
  // The figure may have gone during the wait, so its handle is tested again.
  if (figure) Perform(*figure, options.then);
}

}  // namespace kestrow
