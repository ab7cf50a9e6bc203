/*
 * Keeps the one `GameLinks` that the services share during a run.
 */
#include "services/game_links.h"

#include "platform/platform.h"

namespace kestrow {

GameLinks& GameLinks::Current() { return RunState<GameLinks>(); }

}  // namespace kestrow
