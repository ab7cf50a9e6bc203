#pragma once

#include "playtest/bot.h"

namespace kestrow::playtest {

// The road chase's one scene plays whichever chase the offer picked, and its bot is that chase's.
Bot& AddTankBot(Node& node);
Bot& AddCarRushBot(Node& node);

}  // namespace kestrow::playtest
