#pragma once

#include "art/ui/buttons.h"
#include "engine/ui/dimmer.h"

namespace kestrow::kit {

struct PopupOptions {
  Text title;
  Vec2 size{960, 1100};
  Vec2 at;  ///< From the middle of the screen.
  Tone frame = kBlue;
  Tone ribbon = kPurple;
  std::string closeName = "CloseButton";  ///< Empty for no close button.
  Color shade = kDim;
};

struct PopupParts {
  Handle<Node> node;  ///< Activating it fades the dimmer in and pops the window. It starts active.
  Handle<Dimmer> dimmer;
  Handle<Node> window;
  Handle<Node> page;  ///< The paper to build on: 72 units narrower than the window, 160 lower with a title.
  Handle<Label> title;
  Handle<Button> close;  ///< Does nothing until it is wired.
};

/// Covers `parent`, which is usually a canvas.
PopupParts AddPopup(Node& parent, std::string name, const PopupOptions& options);

/// A band across a popup's page, `top` units below its upper edge.
inline Placement Across(float top, float height, float sideMargin = 20) {
  return {anchor::kTopEdge, {0, -top}, {-2 * sideMargin, height}, {0.5f, 1}};
}

/// Fades in whenever it is shown.
Dimmer& AddDimmer(Node& parent, Color shade = kDim);

/// A heading on a banner with folded ends, which reach 50 units past its rect.
Label& AddRibbon(Node& parent, std::string name, const Placement& placement, const Text& text,
                 Tone tone = kPurple);

}  // namespace kestrow::kit
