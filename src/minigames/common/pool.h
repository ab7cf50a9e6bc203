#pragma once

#include <algorithm>
#include <deque>
#include <functional>

#include "engine/base/handle.h"

namespace kestrow {

/// Things made before play and used again, so that nothing is made while it runs: bullets, bodies, texts.
/// The idle ones wait in line; the one taken is the one that has waited longest, and one given back waits
/// at the end. The things are components of the scene's nodes, which the scene owns: the pool keeps
/// handles, and one destroyed with its node is simply never handed out.
///
///     Pool<BulletProjectile> idle;
///     idle.Fill(20, [this]() -> BulletProjectile& { return CreateBullet(); });
///     BulletProjectile& bullet = idle.TakeOrMake([this]() -> BulletProjectile& { return CreateBullet(); });
///     idle.GiveBack(bullet);
template <class T>
class Pool {
 public:
  using Maker = std::function<T&()>;

  /// Adds `count` new ones, each made by `make`, in the order made.
  void Fill(int count, const Maker& make) {
    for (int i = 0; i < count; ++i) idle_.emplace_back(make());
  }
  /// Adds one made elsewhere, at the end of the line.
  void Add(T& thing) { idle_.emplace_back(thing); }

  /// The longest idle, out of the line; none when none is idle.
  T* Take() {
    while (!idle_.empty()) {
      const Handle<T> first = idle_.front();
      idle_.pop_front();
      if (first) return first.Get();
    }
    return nullptr;
  }
  /// The same, or a new one made by `make` when none is idle: a pool that grows as it runs dry.
  T& TakeOrMake(const Maker& make) {
    if (T* idle = Take()) return *idle;
    return make();
  }

  /// Back at the end of the line; one already there stays where it is.
  void GiveBack(T& thing) {
    if (!IsIdle(thing)) idle_.emplace_back(thing);
  }
  bool IsIdle(const T& thing) const {
    return std::ranges::any_of(idle_, [&thing](const Handle<T>& each) { return each.Get() == &thing; });
  }
  int Idle() const { return static_cast<int>(idle_.size()); }

 private:
  std::deque<Handle<T>> idle_;
};

}  // namespace kestrow
