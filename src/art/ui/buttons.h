#pragma once

#include "art/ui/icons.h"
#include "art/ui/plate.h"
#include "art/ui/text.h"
#include "engine/ui/controls/button.h"

namespace kestrow::kit {

struct ButtonOptions {
  Tone tone = kGold;
  Text text;
  Text caption;  ///< A small second line; on an icon button, the name across its lower edge.
  Sprite icon;
  float textSize = 0;  ///< 0 suits it to the button's height.
  bool round = false;
  bool pulse = false;  ///< For the next thing to touch.
};

/// The parts that were not asked for are empty.
struct ButtonParts {
  Handle<Node> node;
  Handle<Button> button;
  Handle<Plate> plate;
  Handle<Node> face;  ///< What is added here sinks with the press.
  Handle<Label> label;
  Handle<Label> caption;
  Handle<Image> icon;
};

/// Icon and text side by side: `AddButton(hud, "Play", {.size = {540, 190}}, {.text = kTextPlay})`.
ButtonParts AddButton(Node& parent, std::string name, const Placement& placement,
                      const ButtonOptions& options);

/// Pays for watching an ad. `icon` is the video sign, which a held ticket replaces; green unless a tone is
/// given.
ButtonParts AddVideoButton(Node& parent, std::string name, const Placement& placement, const Text& text,
                           const Text& caption = {}, Tone tone = kGreen);

/// Filled by its icon; 140 units square is usual.
ButtonParts AddIconButton(Node& parent, std::string name, const Placement& placement,
                          const ButtonOptions& options);

/// Words alone, for the way out of an offer.
ButtonParts AddTextButton(Node& parent, std::string name, const Placement& placement, const Text& text,
                          const TextStyle& style = Outlined());

/// The Back key finds it by its name.
ButtonParts AddCloseButton(Node& parent, Anchors anchors = anchor::kTopRight, Vec2 at = {-90, -90},
                           std::string name = "CloseButton");

}  // namespace kestrow::kit
