#pragma once

#include "art/people/face_drawing.h"
#include "engine/animation/animator.h"
#include "engine/math/random.h"

namespace kestrow {

enum class Expression {
  Natural,
  Smile,
  Nervous,
  Angry,
  Shock,
  Smug,
  Sad,
  Talking,
  Blowing,
  Drunk,
  Laugh,
  Hurt
};
inline constexpr int kExpressionCount = static_cast<int>(Expression::Hurt) + 1;

/// "Natural": its state on a face's animator, and its entry in assets/people/faces.json.
std::string_view ExpressionName(Expression expression);
std::optional<Expression> ExpressionNamed(std::string_view name);
SharedClip FaceClip(Expression expression);

/// A state for every expression, after a level's own names for them; the first of all is the default.
///
///     face.GetAnimator().SetGraph(FaceGraph({{"Idle", Expression::Natural}, {"Cheer",
///     Expression::Smile}}));
AnimationGraph FaceGraph(const std::vector<std::pair<std::string, Expression>>& ownNames = {});

/// The living part of a head. Its own Animator, on the same node, drives its shape; it blinks by itself, and
/// is drawn anew whenever the shape has changed.
class Face final : public Component {
 public:
  Face(Features features, std::uint64_t seed) : features_(std::move(features)), blinks_(seed) {}

  void Show(Expression expression, float fade = 0.12f);
  /// Takes the expression at once and returns to it whenever it is shown again. Works while hidden too.
  void SetDefault(Expression expression);
  void SetFeatures(Features features);

  Animator& GetAnimator() const { return GetNode().Require<Animator>(); }
  /// As last drawn, blink included.
  const FaceShape& Shape() const { return drawn_; }

 private:
  void OnAttach() override;
  void OnLateUpdate() override;
  void Draw(const FaceShape& shape);

  Features features_;
  FaceShape animated_;
  FaceShape drawn_;
  FaceSketch sketch_;
  RandomSource blinks_;
  float untilBlink_ = blinks_.Range(0.5f, 4.0f);  ///< Negative during one.
};

}  // namespace kestrow
