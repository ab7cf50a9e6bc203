#pragma once

#include <cstdint>
#include <string>

#include "engine/base/large_pages.h"

namespace kestrow {

/// Whatever a Handle can refer to. Each object holds a slot whose generation moves on when it dies.
class Object {
 public:
  Object();
  /// A copy is another object: handles to the original do not follow it.
  Object(const Object&) : Object() {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  /// Every kind from large pages, beside the nodes: the frame's hooks, the animators, the tweens and the
  /// drawing reach thousands of components and tweens a frame.
  static void* operator new(std::size_t bytes) { return large_pages::Take(bytes); }
  static void* operator new(std::size_t bytes, std::align_val_t alignment) {
    return large_pages::Take(bytes, static_cast<std::size_t>(alignment));
  }
  static void operator delete(void* memory, std::size_t bytes) { large_pages::Give(memory, bytes); }
  static void operator delete(void* memory, std::size_t bytes, std::align_val_t alignment) {
    large_pages::Give(memory, bytes, static_cast<std::size_t>(alignment));
  }

  /// False once destroyed. Nodes and components stay in memory until the frame ends, so code that has
  /// just destroyed its own object can still ask.
  bool IsAlive() const { return *slot_ == generation_; }

  /// For the log: the type's name, and where the object is if it has a place.
  virtual std::string Describe() const;

 protected:
  /// Empties every handle now, ahead of the destructor.
  void Retire();

 private:
  template <class T>
  friend class Handle;

  std::uint32_t* slot_;
  std::uint32_t generation_;
};

}  // namespace kestrow
