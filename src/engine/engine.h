#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/current.h"
#include "engine/base/event.h"

namespace kestrow {

struct EngineOptions {
  std::uint64_t seed = 1;
  int windowWidth = 540;  ///< Pixels.
  int windowHeight = 960;
};

/// Owns the world and everything that moves it. It needs neither a window nor a sound card.
class Engine : public CurrentInstance<Engine> {
 public:
  explicit Engine(const EngineOptions& options = {});
  ~Engine();

  /// One sixtieth of a second of logic. `draw`, if given, is called where the frame is to be drawn.
  void Frame(const Action& draw = {});

  /// Hands an answer to the start of the next frame. The only call that other threads may make.
  static void Post(Action answer);
  /// Fires first in every frame, also under an overlay, for the platform to poll and keep time.
  Event<> frameStarted;

  /// Tells the real-time clock of time for which no frames were run.
  void SkipRealTime(double seconds);

  /// Losing focus also pauses, as it does on a phone; frames go on.
  void SetFocus(bool hasFocus);
  bool HasFocus() const { return hasFocus_; }

  /// Asks whoever runs the frames to stop after this one.
  void RequestQuit() { quitRequested_ = true; }
  bool IsQuitRequested() const { return quitRequested_; }
  /// Runs the quit hooks, once.
  void Quit();

  /// Destroys every scene, for an owner whose services must outlive the scenes' last hooks.
  void CloseScenes();

 private:
  struct Systems;

  void BeginFrame();
  void StepPhysics();

  std::unique_ptr<Systems> systems_;
  bool skippedPhysics_ = false;
  bool hasFocus_ = true;
  bool quitRequested_ = false;
  bool hasQuit_ = false;
};

}  // namespace kestrow
