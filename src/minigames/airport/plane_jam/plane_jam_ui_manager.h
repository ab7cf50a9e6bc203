#pragma once

#include <array>

#include "engine/scene/node.h"

namespace kestrow {
class Label;
}

namespace kestrow::PlaneJam {

class PlaneJamManager;

/// The first of a booster's images is shown when no use is left, the second while there are some.
using BoosterImages = std::array<Handle<Node>, 2>;

/// What the HUD gives the screen, once, when it has made every part. The HUD builds and owns them all.
struct PlaneJamUISettings {
  Handle<PlaneJamManager> manager;  ///< Whose boosters' uses the buttons spend.
  Handle<Node> ButtonContainer;     ///< The boosters, which grow in with the tutorial's first touch.
  Handle<Node> FirstTutorial, TapToStartText;  ///< The first level's goal and its call to tap.
  Handle<Node> FingerTutorial;                 ///< Holds the grid's hints, which hide themselves.
  BoosterImages UndoImages, SpaceImages;
  Handle<Label> undoCountText, spaceCountText;  ///< The uses left.
};

/// The booster buttons, and the hints round the tutorial's first touch.
class PlaneJamUIManager final : public Component {
 public:
  void Configure(PlaneJamUISettings given) { settings = std::move(given); }
  PlaneJamUISettings settings;

  /// Asks for the tutorial's first touch, or answers it.
  void TapToStart(bool isTouch);
  void CheckButtons(bool isUndoButton);

  void Undo(Node& button);
  void ExtraSpace(Node& button);

 private:
  void CallButtonContainer();
};

}  // namespace kestrow::PlaneJam
