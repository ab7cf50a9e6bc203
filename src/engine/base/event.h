#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/guard.h"
#include "engine/base/handle.h"

namespace kestrow {

enum class ListenerId { None };

/// Listeners, called in the order in which they were added; those that a scene wires therefore come
/// first. The list may change while it fires: a removed listener is skipped, and a new one waits for the
/// next firing. One that throws is logged and the rest still run.
template <class... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;

  /// The listener goes when `owner` is destroyed, so it may capture the owner's `this`.
  ListenerId Add(const Object& owner, Callback callback) {
    return Append({std::move(callback), owner, true});
  }

  /// `method` takes the event's arguments, or none.
  template <std::derived_from<Object> T, class Method>
  requires std::is_member_function_pointer_v<Method> ListenerId Add(T& owner, Method method) {
    return Add(owner, Callback([&owner, method]([[maybe_unused]] Args... args) {
                 if constexpr (std::is_invocable_v<Method, T&, Args...>) {
                   (owner.*method)(args...);
                 } else {
                   (owner.*method)();
                 }
               }));
  }

  /// For a callback that captures only values and handles.
  ListenerId Add(Callback callback) { return Append({std::move(callback)}); }

  void Remove(ListenerId id) {
    RemoveIf([id](const Listener& listener) { return listener.id == id; });
  }
  void RemoveAllOf(const Object& owner) {
    RemoveIf([&owner](const Listener& listener) { return listener.owner.Get() == &owner; });
  }
  void Clear() {
    RemoveIf([](const Listener&) { return true; });
  }
  bool IsEmpty() const { return listeners_.empty(); }

  void Fire(Args... args) const {
    // A copy, because a listener may change the list or destroy the event.
    for (const auto& listener : std::vector(listeners_)) {
      if (listener->IsGone()) continue;
      try {
        listener->callback(args...);
      } catch (...) {
        ReportException("a listener", listener->owner.Get());
      }
    }
  }

 private:
  struct Listener {
    Callback callback;
    Handle<const Object> owner;
    bool owned = false;
    bool removed = false;
    ListenerId id{};

    bool IsGone() const { return removed || (owned && !owner); }
  };

  ListenerId Append(Listener listener) {
    if (!listener.callback) return ListenerId::None;
    RemoveIf([](const Listener& old) { return old.IsGone(); });
    listener.id = static_cast<ListenerId>(++added_);
    return listeners_.emplace_back(std::make_shared<Listener>(std::move(listener)))->id;
  }

  template <class Predicate>
  void RemoveIf(Predicate matches) {
    std::erase_if(listeners_, [&](const auto& listener) { return listener->removed = matches(*listener); });
  }

  std::vector<std::shared_ptr<Listener>> listeners_;
  int added_ = 0;
};

/// What most callbacks are.
using Action = std::function<void()>;

// By far the commonest event is compiled once.
extern template class Event<>;

}  // namespace kestrow
