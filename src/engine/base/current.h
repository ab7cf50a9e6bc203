#pragma once

#include <stdexcept>

#include "engine/base/type_name.h"

namespace kestrow {

/// Base of a service that one owner makes and everything else borrows through `T::Current()`.
template <class T>
class CurrentInstance {
 public:
  static T& Current() {
    if (!instance_) throw std::logic_error("there is no " + TypeName(typeid(T)));
    return static_cast<T&>(*instance_);
  }
  static bool Exists() { return instance_ != nullptr; }

  CurrentInstance(const CurrentInstance&) = delete;
  CurrentInstance& operator=(const CurrentInstance&) = delete;

 protected:
  CurrentInstance() {
    if (instance_) throw std::logic_error("there is already a " + TypeName(typeid(T)));
    instance_ = this;
  }
  ~CurrentInstance() { instance_ = nullptr; }

 private:
  static inline CurrentInstance* instance_ = nullptr;
};

}  // namespace kestrow
