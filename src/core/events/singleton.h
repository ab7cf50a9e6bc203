#pragma once

#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace kestrow {

/// Base of a manager that staging puts into a scene once: `class RankManager : public
/// Singleton<RankManager>`. It only remembers one and finds it on demand. It makes none, and a second copy
/// keeps running.
template <class T>
class Singleton : public Component {
 public:
  /// While none is remembered, searches the active nodes of every scene. Empty when there is none.
  static Handle<T> Instance() {
    if (!instance_) instance_ = Scenes::Find<T>();
    return instance_;
  }

  /// Never searches.
  static bool Exists() { return static_cast<bool>(instance_); }

 protected:
  Singleton() = default;

  /// A manager that overrides this without calling it becomes known only at the first use of `Instance`.
  void OnCreate() override {
    if (!instance_) instance_ = static_cast<T*>(this);
  }
  void OnQuit() override { instance_ = nullptr; }

 private:
  static inline Handle<T> instance_;
};

}  // namespace kestrow
