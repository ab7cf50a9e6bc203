/*
 * Flies an insignia from its waiting place to a slot on the officer and takes it back. FlyTo moves
 * the piece under the slot's own parent and tweens it there; Reset stops that and returns it,
 * which has to happen before the piece can fly again.
 */
#include "progression/ranks/ceremony/rank_model.h"

#include "engine/tween/tweens.h"

namespace kestrow {
namespace {

constexpr float kSettleSeconds = 0.2f;

// In local space, where the two share a frame: the arm that they are on keeps breathing.
void Match(Node& piece, const Node& slot, float seconds, Ease ease, const Action& done) {
  tween::MoveLocal(piece, slot.LocalPosition(), seconds).SetEase(ease);
  tween::RotateLocalTo(piece, slot.LocalRotation(), seconds).SetEase(ease).OnComplete(done);
}

}  // namespace

void RankModel::Reset() const {
  // Parts have tweens of their own, so the whole subtree is stopped. One left running would shift
  // a part after the reset.
  for (const Node* node : rankObject->Subtree(Among::All)) tween::Kill(*node);
  rankObject->SetActive(false).SetParent(*parent);
  rankObject->SetLocalPose({});
  for (int i = 0; i < std::ssize(partPlaces); ++i) rankObject->Child(i).SetLocalPosition(partPlaces[i]);
}

void RankModel::FlyTo(Node& slot, float seconds, Ease ease, const Action& landed) const {
  Node& piece = *rankObject;
  // The order matters: the slot's world scale is set while the parent still has unit scale, and
  // the piece then keeps its size and place as it changes parents.
  piece.SetLocalScale(slot.Scale()).SetActive(true).SetParent(slot.Parent());
  if (partPlaces.empty()) return Match(piece, slot, seconds, ease, landed);
  // The body gives up the settling time, so the total stays at `seconds`: of 0.6, it flies for 0.4
  // and the parts draw in for 0.2. `seconds` therefore has to be more than kSettleSeconds.
  Match(piece, slot, seconds - kSettleSeconds, ease, [&piece, &slot, ease, landed] {
    for (int i = 0; i < piece.ChildCount(); ++i)
      Match(piece.Child(i), slot.Child(i), kSettleSeconds, ease, landed);
  });
}

}  // namespace kestrow
