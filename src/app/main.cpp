/*
 * Plays the game in a window, with a seed drawn at random unless `--seed` gives one.
 */
#include <random>

#include "app/command_line.h"
#include "engine/audio/audio.h"
#include "engine/window/window.h"
#include "engine/window/window_loop.h"

namespace kestrow {
namespace {

int Play(GameOptions options) {
  Window window("Kestrow");
  options.desktop = Desktop::Real();
  // Declared after the window, so it is destroyed first, even when an exception leaves this
  // function.
  Game game(std::move(options));
  Audio::Current().SetOutput(OpenSoundDevice());
  RunInWindow(window);
  // The destructor only closes the scenes; the engine's own quit needs this call.
  game.Quit();
  return 0;
}

}  // namespace
}  // namespace kestrow

int main(int argc, char** argv) {
  const kestrow::Program program{
      .name = "kestrow",
      .purpose = "A casual 3D police game. Play with the mouse or a finger; Escape is Back.",
      .defaults = {.engine = {.seed = std::random_device()()}}};
  return kestrow::RunProgram(argc, argv, program, kestrow::Play);
}
