#pragma once

#include <cmath>

#include "engine/frame/screen.h"
#include "minigames/common/arrest/baton_manager.h"
#include "minigames/common/arrest/pepper_gas_manager.h"
#include "playtest/bot.h"

namespace kestrow::playtest {

/// A bot of a level whose arrests may end in a fight with the arrest tools: the gestures that finish each
/// tool's fight by pointer.
class ArrestToolsBot : public Bot {
 protected:
  /// Held down, the baton's swing lands a blow each time round, and the knife waits. At its worst the bot
  /// never swings, and the knife lands.
  Routine Swing(Handle<BatonManager> baton) {
    if (!WantsToWin()) co_return;
    const Vec2 middle = Screen::Size() / 2.0f;
    Down(middle);
    for (float x = 0; baton && baton->IsInitialized(); x += 0.5f) {
      MoveTo(middle + Vec2(std::sin(x) * 60, 0));
      co_await NextFrame();
    }
    Up();
  }

  /// Held down, the spray counts its time; the knife waits meanwhile. A press in the half second after a
  /// knife hit is not seen, so the bot lifts its finger and presses again.
  Routine Spray(Handle<PepperGasManager> spray) {
    const Vec2 middle = Screen::Size() / 2.0f;
    while (spray && spray->IsInitialized()) {
      Down(middle);
      co_await NextFrame();
      co_await NextFrame();
      while (spray && spray->IsInitialized() && spray->IsDown()) co_await NextFrame();
      Up();
      co_await NextFrame();
    }
  }

  /// The taser fires as the finger lifts, wherever it aims.
  Routine Fire() { co_await TapAt(Screen::Size() / 2.0f); }
};

}  // namespace kestrow::playtest
