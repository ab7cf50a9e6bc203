#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "liveops/boosts/boost_trigger.h"

namespace kestrow {

class Label;

/// The home page's strip. Each boost shows its time while it runs, or else its offer, or else nothing.
class BoostHud final : public Component {
 public:
  struct Item {
    BoostType type{};
    Handle<Node> node;
    Handle<Node> timer;
    Handle<Label> timerText;
    Handle<Node> offerButton;  ///< With its ad badge.
    int lastShownSecond = -1;
  };

  std::vector<Item> items;

  static void OnOfferClicked(BoostType type);

 private:
  void OnEnable() override { OnUpdate(); }
  void OnUpdate() override;
};

}  // namespace kestrow
