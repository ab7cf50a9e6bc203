#pragma once

#include "engine/scene/node.h"

namespace kestrow {

class Button;

/// Questions about all the UI that is showing. Points are on the virtual screen.
class Ui {
 public:
  /// The node of the frontmost thing that stops the pointer there, or null. Under a system overlay, only
  /// the overlay's own UI counts.
  static Node* Raycast(Vec2 point);
  static bool IsPointerOverUi();
  /// The node whose control or handler a press there would reach; failing that, what `Raycast` gives.
  static Node* TouchTarget(Vec2 point);

  /// The control that the last press went to, or null when it went to none.
  static Node* Selected();
  static void Select(Node* node);

  /// The enabled buttons on active nodes, in hierarchy order, interactable or not.
  static std::vector<Button*> ActiveButtons();
  /// The number of nodes from this one up to its root, both included.
  static int DepthOf(const Node& node);
};

}  // namespace kestrow
