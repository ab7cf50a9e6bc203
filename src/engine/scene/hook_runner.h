#pragma once

#include <array>
#include <vector>

#include "engine/base/current.h"
#include "engine/scene/component.h"

namespace kestrow {

/// Calls the per-frame hooks. It lists only running components that override them, in the order in
/// which they began to run, so an inactive subtree costs nothing.
class HookRunner : public CurrentInstance<HookRunner> {
 public:
  void Enlist(Component& component);
  void Run(FrameHook hook);

  static void SendFocus(bool hasFocus);
  static void SendPause(bool isPaused);
  static void SendQuit();

 private:
  void List(Component& component, FrameHook hook);
  void Call(Component& component, FrameHook hook);
  void DropIdle(FrameHook hook);

  std::array<std::vector<Handle<Component>>, 4> lists_;
};

}  // namespace kestrow
