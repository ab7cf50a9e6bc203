/*
 * Short scale and rotation tweens for UI nodes, plus a component that replays one on each showing.
 * PopIn, PopOut and Bump share one tween id per node through TakeOver, so starting one ends
 * another still running there. Refuse and the looping moves take no id and must be killed through
 * the Tween they return. PlayWhenShown records the node's pose, runs its move, and restores the
 * pose if hidden midway.
 */
#include "art/ui/motion.h"

#include "engine/tween/tweens.h"

namespace kestrow::kit {
namespace {

/// Ends the one-off move that is playing on the node, so that two never fight, and names the next.
std::string TakeOver(const Node& node) {
  std::string id = "kit:" + std::to_string(reinterpret_cast<std::uintptr_t>(&node));
  tween::KillId(id);
  return id;
}

/// From 0 to 1 at an even pace.
Tween Over(Node& node, float seconds, std::function<void(float)> show) {
  return tween::Value(node, 0, 1, seconds, std::move(show)).SetEase(Ease::Linear).SetUnscaled();
}

/// Swings `times` times within [-1, 1], dying away.
float Swing(float progress, int times) { return std::sin(progress * times * 2 * kPi) * (1 - progress); }

}  // namespace

Tween PopIn(Node& node) {
  node.SetActive(true);
  // A PopOut still under way would go on to hide the node, so it is ended before the scale is set
  // to 0.
  const std::string id = TakeOver(node);
  return tween::Scale(node.SetLocalScale(0), 1, 0.32f).SetEase(Ease::OutBack).SetUnscaled().SetId(id);
}

Tween PopOut(Node& node) {
  const std::string id = TakeOver(node);
  return Sequence(node)
      .Append(tween::Scale(node, 0, 0.2f).SetEase(Ease::InBack))
      .AppendCallback([&node] { node.SetActive(false).SetLocalScale(1); })
      .SetUnscaled()
      .SetId(id);
}

Tween Bump(Node& node) {
  const std::string id = TakeOver(node);
  // Swells to about 1.21 a quarter of the way in, dips to 0.93 at three quarters, and lands on
  // exactly 1.
  return Over(node, 0.35f, [&node](float t) { node.SetLocalScale(1 + 0.28f * Swing(t, 1)); }).SetId(id);
}

Tween Refuse(Node& node) {
  return Over(node, 0.4f, [&node](float t) { node.SetLocalEuler({0, 0, 7 * Swing(t, 3)}); });
}

Tween Pulse(Node& node) {
  // Runs from 1 up to 1.07 and back to 1, so each loop joins the next without a jump.
  return Over(node, 1.1f, [&node](float t) { node.SetLocalScale(1.035f - 0.035f * std::cos(t * 2 * kPi)); })
      .SetLoops(kForever);
}

Tween Wiggle(Node& node) {
  return Over(node, 2.2f,
              [&node](float t) {
                // The last 30 percent of a loop, 0.66 of its 2.2 seconds, holds three dying
                // swings.
                node.SetLocalEuler({0, 0, 18 * Swing(InverseLerp(0.7f, 1, t), 3)});
              })
      .SetLoops(kForever);
}

Tween Spin(Node& node) {
  return Over(node, 18, [&node](float t) { node.SetLocalEuler({0, 0, -360 * t}); }).SetLoops(kForever);
}

Tween Sway(Node& node) {
  const auto lean = [&node](float degrees) { node.SetLocalEuler({0, 0, degrees}); };
  return tween::Value(node, -1.5f, 1.5f, 1.3f, lean)
      .SetEase(Ease::InOutSine)
      .SetLoops(kForever, LoopType::Yoyo);
}

void PlayWhenShown::OnEnable() {
  // Recorded before the move starts, since a move may change the pose at once: PopIn sets the
  // scale to 0.
  restingScale_ = GetNode().LocalScale();
  restingEuler_ = GetNode().LocalEuler();
  tween_ = move_(GetNode()).SetOwner(*this);
}

void PlayWhenShown::OnDisable() {
  // Once the move has ended, the pose is left alone, so later changes to it survive hiding.
  if (!tween_.IsActive()) return;
  tween_.Kill();
  GetNode().SetLocalScale(restingScale_).SetLocalEuler(restingEuler_);
}

void PopWhenShown(Node& node, float delay) {
  // PopIn sets the scale to 0 before the delay is chained, so the node stays unseen while it
  // waits.
  node.Add<PlayWhenShown>([delay](Node& shown) { return PopIn(shown).SetDelay(delay); });
}

}  // namespace kestrow::kit
