#pragma once

#include "engine/scene/node.h"

// Two behaviours of the home screen, and what each needs of the shell that stages it.
namespace kestrow {

class LevelStatus {
 public:
  virtual ~LevelStatus() = default;
  /// From the start of a level's loading to the start of its unloading.
  virtual bool IsLevelPlaying() const = 0;
};

class HomeCover {
 public:
  virtual ~HomeCover() = default;
  /// Whether some overlay, panel or transition lies over the home screen.
  virtual void SetPopupIsOpen(bool isOpen) = 0;
};

/// A safety net: looks about twice a second, and hides a home layout that was left up during a level.
class HomeLayoutCheck : public Component {
 public:
  Handle<Node> homeLayout;
  Handle<LevelStatus> levels;

 private:
  void OnPhysicsStep() override;

  std::int64_t nextLook_ = 0;  ///< A frame number.
};

/// The target of a clip event that marks the home screen as covered.
class AnimationEvent : public Component {
 public:
  Handle<HomeCover> home;

  void OnAnimationEnd() { home->SetPopupIsOpen(true); }
};

}  // namespace kestrow
