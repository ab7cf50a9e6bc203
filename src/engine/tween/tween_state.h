#pragma once

#include <optional>

#include "engine/tween/tween.h"

namespace kestrow {

class Node;

enum class TweenClock { Scaled, Unscaled, PhysicsSteps };

/// What a Tween refers to. Engine-private. Times here include the delay.
class TweenState : public Object {
 public:
  TweenState(const Object& target, float seconds, tween::Begin begin);

  bool IsActive() const;
  bool IsSuspended() const;
  double TotalSeconds() const;

  void Advance(float seconds) { PlayTo(elapsed_ + seconds); }
  /// Goes forward, calling back on the way.
  void PlayTo(double time);
  /// Goes back silently, so that a looping sequence can play it again.
  void RewindTo(double time);
  void Complete();
  void Kill() { Retire(); }

  Handle<const Object> target;
  Handle<const Object> owner;
  /// The sequence that plays this one, if one does.
  std::optional<Handle<TweenState>> sequence;
  std::string id;
  float duration;
  float delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  TweenClock clock = TweenClock::Scaled;
  bool relative = false;
  Action onStart;
  Action onUpdate;
  Action onComplete;

 protected:
  virtual void ShowProgress(float progress);
  /// Between the passes of a restarting loop.
  virtual void Restart() {}

 private:
  void Begin();
  void Show(int pass, float fraction);
  int PassesDoneAt(double playTime) const;
  void CallBack(Action action) const;

  tween::Begin begin_;
  tween::Apply apply_;
  Handle<const Node> node_;
  double elapsed_ = 0;
  int passesDone_ = 0;
  bool begun_ = false;
  bool finished_ = false;
};

}  // namespace kestrow
