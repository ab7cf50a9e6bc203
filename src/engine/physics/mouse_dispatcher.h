#pragma once

#include "engine/scene/node.h"

namespace kestrow {

/// The frame's step that tells MouseListeners about the pointer.
class MouseDispatcher {
 public:
  void Update();

 private:
  Handle<Node> over_;
};

}  // namespace kestrow
