#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <string>
#include <type_traits>

#include "engine/base/handle.h"

namespace kestrow {

/// A member function bound to its object, or a plain function, taking one payload or none. Two are equal
/// when object and function are, which lets a subscriber leave by naming itself again; a lambda could not.
class BusHandler {
 public:
  template <std::derived_from<Object> Target, class Owner, class... Payload>
  BusHandler(Target* target, void (Owner::*method)(Payload...)) : target_(target), isBound_(true) {
    Bind<Payload...>(method, std::bind_front(method, target));
  }

  template <class... Payload>
  explicit BusHandler(void (*function)(Payload...)) {
    Bind<Payload...>(function, function);
  }

  bool TakesPayload() const { return takesPayload_; }
  /// False once its object has been destroyed.
  bool IsAlive() const { return !isBound_ || target_; }
  /// Throws std::bad_any_cast when the payload is not of the type that the function takes.
  void operator()(const std::any& payload) const { call_(payload); }

  bool operator==(const BusHandler& other) const {
    return target_ == other.target_ && sameFunction_(function_, other.function_);
  }

 private:
  template <class... Payload, class Function, class Callable>
  void Bind(Function function, Callable callable) {
    static_assert(sizeof...(Payload) <= 1, "an event carries one value at most");
    takesPayload_ = sizeof...(Payload) == 1;
    function_ = function;
    sameFunction_ = [](const std::any& a, const std::any& b) {
      return a.type() == b.type() && std::any_cast<Function>(a) == std::any_cast<Function>(b);
    };
    call_ = [=]([[maybe_unused]] const std::any& payload) {
      callable(Unpack<std::decay_t<Payload>>(payload)...);
    };
  }

  /// A publish without payload can be replayed to a handler with one; only a text can stand for nothing.
  template <class T>
  static T Unpack(const std::any& payload) {
    if constexpr (std::same_as<T, std::string>) {
      if (!payload.has_value()) return {};
    }
    return std::any_cast<T>(payload);
  }

  Handle<Object> target_;
  bool isBound_ = false;
  bool takesPayload_ = false;
  std::any function_;
  bool (*sameFunction_)(const std::any&, const std::any&) = nullptr;
  std::function<void(const std::any&)> call_;
};

}  // namespace kestrow
