#pragma once

#include <array>

#include "engine/scene/node.h"

namespace kestrow {
class Label;
}

namespace kestrow::PlaneJam {

class PlaneJamManager;

/// The booster buttons, and the hints round the tutorial's first touch.
class PlaneJamUIManager final : public Component {
 public:
  /// The first is shown when no use is left, the second while there are some.
  using BoosterImages = std::array<Handle<Node>, 2>;

  Handle<PlaneJamManager> manager;
  Handle<Node> ButtonContainer;
  Handle<Node> FirstTutorial, TapToStartText;
  Handle<Node> FingerTutorial;  ///< Holds the grid's hints, which hide themselves.
  BoosterImages UndoImages, SpaceImages;
  Handle<Label> undoCountText, spaceCountText;

  /// Asks for the tutorial's first touch, or answers it.
  void TapToStart(bool isTouch);
  void CheckButtons(bool isUndoButton);

  void Undo(Node& button);
  void ExtraSpace(Node& button);

 private:
  void CallButtonContainer();
};

}  // namespace kestrow::PlaneJam
