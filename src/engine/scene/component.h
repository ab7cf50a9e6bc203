#pragma once

#include <array>

#include "engine/base/event.h"
#include "engine/routine/routine.h"

namespace kestrow {

class Node;
enum class Keep;

/// The hooks that the frame loop keeps a list for.
enum class FrameHook { Start, PhysicsStep, Update, LateUpdate };

/// A behaviour attached to a node by `Node::Add`. Its public fields are what staging wires; no hook
/// runs until the node is active, and its methods may be called before that.
class Component : public Object {
 public:
  Component() = default;
  /// Copying a component copies its own fields; its place and its life stay as they are.
  Component(const Component&) : Object() {}
  Component& operator=(const Component&) { return *this; }

  Node& GetNode() const { return *node_; }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled and on an active node: true from OnEnable to OnDisable.
  bool IsRunning() const { return running_; }

  /// Runs the routine's first stretch now. It ends silently when this node is deactivated or destroyed,
  /// and does not start on an inactive one. Disabling the component does not stop it.
  RoutineHandle StartRoutine(Routine routine);
  /// A routine that waits for scaled seconds and then calls `action`.
  RoutineHandle After(float seconds, Action action);
  void StopAllRoutines() { ++routineEpoch_; }

  /// Takes this component, not its node, away near the end of the frame.
  void Remove();
  void RemoveNow();

  std::string Describe() const override;

 private:
  // Hooks, in the order of a life. Any of them may activate, deactivate or destroy anything.

  /// Inside `Node::Add`, active or not. Only for setting itself up: nothing is wired yet.
  virtual void OnAttach() {}
  /// Inside `Node::SetParent` of its own node, active or not. Only for adjusting itself.
  virtual void OnReparent(Keep) {}
  /// When the node first becomes active, even if the component is disabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, in the frame after it first runs, before any of the next three.
  virtual void OnStart() {}
  virtual void OnPhysicsStep() { Forgo(FrameHook::PhysicsStep); }
  virtual void OnUpdate() { Forgo(FrameHook::Update); }
  /// After animation.
  virtual void OnLateUpdate() { Forgo(FrameHook::LateUpdate); }
  /// When the node becomes inactive, even if the component is disabled.
  virtual void OnHide() {}
  virtual void OnDisable() {}
  /// Only if OnCreate ran. Everything that is being destroyed with it can still be reached.
  virtual void OnDestroy() {}

  // These reach every component on an active node.
  virtual void OnFocus(bool /*hasFocus*/) {}
  virtual void OnPause(bool /*isPaused*/) {}
  virtual void OnQuit() {}

  friend class Node;
  friend class HookRunner;
  friend class RoutineRun;

  /// A hook that is not overridden takes itself off the frame's list at its first call.
  void Forgo(FrameHook hook) { forgoneHooks_[static_cast<int>(hook)] = true; }
  void CreateIfDue();
  void HideIfDue();
  void UpdateRunning();
  void RunLastHooks();

  Node* node_ = nullptr;
  int routineEpoch_ = 0;
  std::array<bool, 4> forgoneHooks_{};
  std::array<bool, 4> listedHooks_{};
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;
  bool finished_ = false;
};

}  // namespace kestrow
