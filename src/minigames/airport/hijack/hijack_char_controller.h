#pragma once

#include <vector>

#include "engine/animation/animator.h"

namespace kestrow::Hijack {

/// The officer on the phone: the player's own character, of the seventeen.
class HijackCharController final : public Component {
 public:
  Handle<Node> policeHolder;
  std::vector<Handle<Animator>> policeAnimators;  ///< By character index; only the chosen one is made.

  void Init();
  void DeInit();
  Animator* CurrentPoliceAnimator() const { return currentPoliceAnimator_.Get(); }

 private:
  Handle<Animator> currentPoliceAnimator_;
  int currentCharID_ = 0;
};

}  // namespace kestrow::Hijack
