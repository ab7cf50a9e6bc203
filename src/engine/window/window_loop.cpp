/*
 * Drives the engine from a steady clock until quitting is asked for. Each turn sleeps until the
 * pacer's next frame is due, hands over the window's events, and then runs as many engine frames
 * as the pacer grants, of which at most the last draws.
 */
#include "engine/window/window_loop.h"

#include <chrono>
#include <optional>
#include <utility>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/window/frame_pacer.h"
#include "engine/window/frame_times.h"
#include "engine/window/window.h"

namespace kestrow {
namespace {

using Duration = std::chrono::duration<double>;

double Now() { return Duration(std::chrono::steady_clock::now().time_since_epoch()).count(); }

}  // namespace

void RunInWindow(Window& window) {
  Engine& engine = Engine::Current();
  Renderer::Current().spreadsPictures = true;
  Renderer::Current().context = &window;
  bool drawn = false;
  std::optional<double> drawing;
  const Action draw = [&window, &drawn, &drawing] {
    const double start = Now();
    // `PumpEvents` has measured the window earlier in this turn, so binding again gives the first
    // picture after a resize its new size.
    window.Bind();
    Renderer::Current().Draw();
    window.Present();
    // What scripts/startup times the first frame by.
    if (!std::exchange(drawn, true)) {
      window.AwaitShown();
      Log::Info("[Window] The first picture is on the screen");
    }
    drawing = Now() - start;
  };

  FramePacer pacer(Now());
  std::optional<FrameTimes> times = FrameTimes::FromEnvironment(Now());
  while (!engine.IsQuitRequested()) {
    const double asleep = Now();
    window.Sleep(pacer.SecondsToNextFrame(asleep));
    const double awake = Now();
    window.PumpEvents();
    const FramePacer::Turn turn = pacer.Take(Now());
    engine.SkipRealTime(turn.secondsSkipped);
    // Stays empty in a turn that draws nothing, so that an earlier turn's time is not counted
    // again.
    drawing.reset();
    // With 3 frames due, the first two get an empty action and the third gets `draw`: catching up
    // costs one picture. A minimized window's frames still run, undrawn.
    for (int left = turn.frames; left > 0; --left)
      engine.Frame(left == 1 && window.IsVisible() ? draw : Action());
    if (times) times->Add(Now(), awake - asleep, Now() - awake, drawing);
  }
}

}  // namespace kestrow
