#pragma once

#include <cstdint>

#include "art/ui/icons.h"
#include "art/ui/plate.h"
#include "art/ui/text.h"
#include "engine/tween/tween.h"

namespace kestrow::kit {

/// "1,250".
std::string WithCommas(std::int64_t number);

/// Shows a number on its node's label, and counts from one to the next.
class CountingNumber final : public Component {
 public:
  std::function<std::string(std::int64_t)> format = WithCommas;

  void Show(std::int64_t number);
  /// From whatever is showing, even in the middle of another count.
  Tween CountTo(std::int64_t number, float seconds = 0.6f);

 private:
  void Write(std::int64_t number);

  std::int64_t shown_ = 0;
  Tween count_;
};

struct PillParts {
  Handle<Node> node;
  Handle<Image> icon;  ///< Where rewards fly to; `Bump` it as they land.
  Handle<Label> label;
  Handle<CountingNumber> number;
};

/// A balance or a timer. 250 by 76 units is usual; the icon overhangs the left end a little.
PillParts AddPill(Node& parent, std::string name, const Placement& placement, Sprite icon,
                  std::int64_t number = 0);

struct BadgeParts {
  Handle<Node> node;  ///< Pops whenever it is shown.
  Handle<Label> label;
};

/// A red dot on the parent's top right corner.
BadgeParts AddBadge(Node& parent, const Text& text = "!", std::string name = "Badge");

}  // namespace kestrow::kit
