#pragma once

#include <string>

#include "art/ui/counters.h"
#include "shell/home/ufo_item.h"

namespace kestrow {

struct HomeSlots;

/// A hidden flyer that starts at `showPos`, from the screen's middle, and lands on the counter's icon:
/// `AddFlyer(*slots.flyerLayer, "RaceGold", slots.gold).onEndAction.Add(...)`.
UFOItem& AddFlyer(Node& layer, const std::string& name, const kit::PillParts& counter, Vec2 showPos = {});

/// The five of MainPageManager.
void BuildHomeFlyers(HomeSlots& slots);

}  // namespace kestrow
