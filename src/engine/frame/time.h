#pragma once

#include <cstdint>

namespace kestrow {

inline constexpr int kFramesPerSecond = 60;
inline constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;

/// A span of whole frames must not last a frame longer because of rounding.
inline constexpr double kTimeTolerance = 1e-6;

enum class TimeBase {
  Scaled,    ///< Follows the time scale; stands still under a system overlay.
  Unscaled,  ///< Ignores the time scale; stands still under a system overlay.
  Real,      ///< Always runs.
};

/// The frame loop's clocks, in seconds since the engine started. The calendar belongs to the platform.
class Time {
 public:
  /// Scaled length of this frame; inside a physics step, the step. An overlay's frames are never scaled.
  static float Delta() { return state_.inStep ? state_.step : state_.delta; }
  static float UnscaledDelta() { return kFrameSeconds; }
  static double Now(TimeBase base = TimeBase::Scaled);

  /// Logic frames begun so far, and how many of them were drawn.
  static std::int64_t Frame() { return state_.frame; }
  static std::int64_t DrawnFrames() { return state_.drawnFrames; }

  /// Takes effect from the next frame. Never negative.
  static void SetScale(float scale);
  static float Scale() { return state_.scale; }

  /// Scaled seconds from one physics step to the next. Takes effect from the next step.
  static void SetPhysicsStep(float seconds);
  static float PhysicsStep() { return state_.nextStep; }
  static bool IsInPhysicsStep() { return state_.inStep; }

 private:
  friend class Engine;

  struct State {
    std::int64_t frame = 0;
    std::int64_t drawnFrames = 0;
    double scaled = 0;
    double unscaled = 0;
    double real = 0;
    double unstepped = 0;  ///< Scaled time that physics has still to cover.
    float scale = 1;
    float delta = kFrameSeconds;
    float step = 0.02f;
    float nextStep = 0.02f;
    int stepsThisFrame = 0;
    bool inStep = false;
  };

  static void BeginFrame(bool suspended);
  /// Enters the next physics step if one is due, and otherwise leaves the steps for this frame.
  static bool NextStep();

  static State state_;
};

}  // namespace kestrow
