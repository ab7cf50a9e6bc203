#pragma once

#include <cstdint>
#include <string>

namespace kestrow {

/// Whatever a Handle can refer to. Each object holds a slot whose generation moves on when it dies.
class Object {
 public:
  Object();
  /// A copy is another object: handles to the original do not follow it.
  Object(const Object&) : Object() {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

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
