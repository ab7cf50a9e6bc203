#pragma once

#include "engine/animation/animator.h"

namespace kestrow::Hijack {

/// The caller's face and body at each answer: a smile and an easier stance for a calm one, anger and a tense
/// one for a harsh one. He starts tough.
class HijackFaceAnimator final : public Component {
 public:
  Handle<Animator> faceAnimator;
  Handle<Animator> animator;  ///< The body, whose "Relax" blends the stance.

  void SetAnimations(bool isCalm);

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// The officer's face at each answer: "Status" 0 for a calm one, 1 for a harsh one.
class HijackPoliceFaceAnim final : public Component {
 public:
  Handle<Animator> faceAnimator;

  void MakeMimic(bool isCalm);

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace kestrow::Hijack
