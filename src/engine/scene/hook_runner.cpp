/*
 * Keeps one list of components per frame hook and calls them in the order they were listed. A
 * component first enters the Start list alone; its start call then puts it on the other three.
 * Nothing is taken off while hooks are being called: Run skips what is not running, and DropIdle
 * clears it out at the end.
 */
#include "engine/scene/hook_runner.h"

#include "engine/scene/scenes.h"

namespace kestrow {
namespace {

// In the order of FrameHook, whose values index it.
constexpr std::array<std::string_view, 4> kHookNames{"OnStart", "OnPhysicsStep", "OnUpdate", "OnLateUpdate"};

constexpr int Index(FrameHook hook) { return static_cast<int>(hook); }

template <class Hook>
void SendToAll(std::string_view name, Hook hook) {
  for (Component* component : Scenes::FindAll<Component>()) {
    // An earlier receiver may have destroyed this one.
    if (component->IsAlive()) Guard(name, component, [&] { hook(*component); });
  }
}

}  // namespace

void HookRunner::Enlist(Component& component) {
  const bool started = component.forgoneHooks_[Index(FrameHook::Start)];
  if (!started) return List(component, FrameHook::Start);
  for (FrameHook hook : {FrameHook::PhysicsStep, FrameHook::Update, FrameHook::LateUpdate})
    List(component, hook);
}

void HookRunner::List(Component& component, FrameHook hook) {
  // A component switched off and on again before DropIdle is still listed, so it keeps its place
  // and is not called twice.
  if (component.forgoneHooks_[Index(hook)] || component.listedHooks_[Index(hook)]) return;
  component.listedHooks_[Index(hook)] = true;
  lists_[Index(hook)].push_back(component);
}

void HookRunner::Run(FrameHook hook) {
  const auto& list = lists_[Index(hook)];
  // What a start hook activates starts in the same frame; for the other hooks, newcomers wait.
  const std::size_t listedBefore = list.size();
  for (std::size_t i = 0; i < (hook == FrameHook::Start ? list.size() : listedBefore); ++i) {
    Component* component = list[i].Get();
    // Suspended components are passed over but stay listed, since running_ remains true.
    if (!component || !component->running_ || component->GetNode().IsSuspended()) continue;
    Guard(kHookNames[Index(hook)], component, [&] { Call(*component, hook); });
  }
  DropIdle(hook);
}

void HookRunner::Call(Component& component, FrameHook hook) {
  switch (hook) {
    case FrameHook::Start:
      // Enlist reads this mark; called before it, Enlist would try the Start list again and leave
      // the other three alone. Both steps precede OnStart, so an exception there does not cost the
      // component its later hooks.
      component.Forgo(hook);
      Enlist(component);
      return component.OnStart();
    case FrameHook::PhysicsStep: return component.OnPhysicsStep();
    case FrameHook::Update: return component.OnUpdate();
    case FrameHook::LateUpdate: return component.OnLateUpdate();
  }
}

void HookRunner::DropIdle(FrameHook hook) {
  std::erase_if(lists_[Index(hook)], [index = Index(hook)](const Handle<Component>& component) {
    if (!component) return true;
    // Clearing the flag along with the entry lets Enlist list the component again: one disabled
    // before its OnStart still gets it once enabled.
    component->listedHooks_[index] = component->running_ && !component->forgoneHooks_[index];
    return !component->listedHooks_[index];
  });
}

void HookRunner::SendFocus(bool hasFocus) {
  SendToAll("OnFocus", [hasFocus](Component& component) { component.OnFocus(hasFocus); });
}

void HookRunner::SendPause(bool isPaused) {
  SendToAll("OnPause", [isPaused](Component& component) { component.OnPause(isPaused); });
}

void HookRunner::SendQuit() {
  SendToAll("OnQuit", [](Component& component) { component.OnQuit(); });
}

}  // namespace kestrow
