#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <typeinfo>
#include <utility>

#include "engine/base/object.h"

namespace kestrow {

class EmptyHandleError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

[[noreturn]] void ThrowEmptyHandle(const std::type_info& pointerType);

/// Tells one object from every other, living or dead, so it can key a table.
using HandleKey = std::pair<const std::uint32_t*, std::uint32_t>;

/// A reference that reads as empty once its object is destroyed. `T` is an Object, or an interface that
/// one implements; it need only be declared where a handle is stored.
///
///     if (dog) dog->Bark();   // Using an empty handle throws; it is never undefined.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}

  template <class U>
  requires std::convertible_to<U*, T*> Handle(U* target) : pointer_(target) {
    if (const Object* object = dynamic_cast<const Object*>(target)) {
      slot_ = object->slot_;
      generation_ = object->generation_;
    } else if (target) {
      throw std::logic_error("a Handle can only refer to an Object");
    }
  }

  template <class U>
  requires std::convertible_to<U*, T*> Handle(U& target) : Handle(&target) {}

  template <class U>
  requires std::convertible_to<U*, T*> Handle(const Handle<U>& other)
      : pointer_(other.Get()), slot_(other.slot_), generation_(other.generation_) {}

  /// Null when empty. Use the pointer at once; keep the handle.
  T* Get() const { return slot_ && *slot_ == generation_ ? pointer_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }

  T& operator*() const {
    T* target = Get();
    if (!target) ThrowEmptyHandle(typeid(T*));
    return *target;
  }
  T* operator->() const { return &**this; }

  /// Stays the same after the object is destroyed.
  HandleKey Key() const { return {slot_, generation_}; }

  /// Empty handles are all equal.
  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

 private:
  template <class U>
  friend class Handle;

  T* pointer_ = nullptr;
  const std::uint32_t* slot_ = nullptr;
  std::uint32_t generation_ = 0;
};

template <class T>
Handle(T*) -> Handle<T>;
template <std::derived_from<Object> T>
Handle(T&) -> Handle<T>;

}  // namespace kestrow
