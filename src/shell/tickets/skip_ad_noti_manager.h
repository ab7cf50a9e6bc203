#pragma once

#include <vector>

#include "core/events/singleton.h"

namespace kestrow {

class Animator;

/// One note, which hides itself when its state "idle" ends.
class SkipAdNoti : public Component {
 public:
  Handle<Animator> animator;

  void OnComplete() { GetNode().SetActive(false); }
};

/// Tells a player with unlimited tickets that one has just paid for an ad.
class SkipAdNotiManager : public Singleton<SkipAdNotiManager> {
 public:
  std::vector<Handle<SkipAdNoti>> skipAdNotis;

  void ShowNoti();

 private:
  std::size_t next_ = 0;
};

}  // namespace kestrow
