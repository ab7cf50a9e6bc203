#pragma once

#include <string>

#include "art/ui/buttons.h"
#include "art/ui/counters.h"

namespace kestrow {

/// Where a button stands on its rail, from the top.
enum class RailOrder {
  Calendar,
  Quests,
  Wheel,
  AdLadder,
  Race,
  CrossPromo,
  SeatLadder,
  BoardingLadder,
  TribuneLadder,
};

/// A column of buttons at the home page's edge. It closes up round hidden ones, and shrinks them all when
/// they would not fit.
class ButtonRail final : public Component {
 public:
  Handle<RectTransform> column;

 private:
  void OnLateUpdate() override;
};

struct RailButtonOptions {
  RailOrder order{};
  Sprite icon;
  /// A text id follows the language. Give a literal for a caption that your own code rewrites.
  kit::Text caption = "";
  kit::Tone tone = kit::kPurple;
};

/// The parts of a rail's button. Hide its node to take it off the rail.
class RailButton final : public Component {
 public:
  Handle<Button> button;
  Handle<Image> icon;
  Handle<Label> caption;  ///< Its name, or in its stead a countdown or "Lvl. 3".
  kit::BadgeParts badge;  ///< Starts hidden.

  /// Grey, with a padlock. It still takes taps.
  void SetLocked(bool locked);

 private:
  friend RailButton& AddRailButton(ButtonRail&, std::string, const RailButtonOptions&);

  RailOrder order_{};
  kit::Tone tone_;
  Handle<kit::Plate> plate_;
  Handle<Node> padlock_;
};

/// The buttons gather at the top of `placement`, or with `fromBottom` at its bottom.
ButtonRail& AddButtonRail(Node& parent, std::string name, const Placement& placement, bool fromBottom);
RailButton& AddRailButton(ButtonRail& rail, std::string name, const RailButtonOptions& options);

}  // namespace kestrow
