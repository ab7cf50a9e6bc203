#pragma once

#include "engine/base/handle.h"
#include "engine/base/object.h"

namespace kestrow {

class LocalServices;
class Node;
class Scene;

/// Shows whatever the local services would have a phone show. It only follows their state, so the game needs
/// no wiring for it.
class ServiceViews final : public Object {
 public:
  explicit ServiceViews(LocalServices& services);

 private:
  void ShowSystemScreen();
  void ShowBanner();
  void PastePosters();

  LocalServices& services_;
  Handle<Scene> systemScreen_;
  Handle<Node> banner_;
};

}  // namespace kestrow
