/*
 * Runs each frame as a fixed sequence of calls into the engine's systems. BeginFrame moves the
 * clocks and the input first, so that later stages see this frame's values; StepPhysics then runs
 * the steps that are due, and updates, animation, layout and drawing follow. What StepPhysics
 * leaves in skippedPhysics_ is read by the input at the start of the next frame.
 */
#include "engine/engine.h"

#include "engine/animation/animation_system.h"
#include "engine/audio/audio.h"
#include "engine/frame/mailbox.h"
#include "engine/frame/screen.h"
#include "engine/frame/time.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/physics/mouse_dispatcher.h"
#include "engine/physics/physics_world.h"
#include "engine/render/renderer.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/hook_runner.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween_runner.h"
#include "engine/ui/ui_system.h"

namespace kestrow {

struct Engine::Systems {
  Mailbox mailbox;
  InputQueue input;
  HookRunner hooks;
  Scheduler scheduler;
  TweenRunner tweens;
  Renderer renderer;
  Audio audio;
  PhysicsWorld physics;
  MouseDispatcher mouse;
  AnimationSystem animation;
  UiSystem ui;
  Scenes scenes;
};

Engine::Engine(const EngineOptions& options) : systems_(std::make_unique<Systems>()) {
  // The clocks and the random stream are static and outlive an engine; without this a second one
  // would go on from where the first stopped.
  Time::state_ = {};
  Random() = RandomSource(options.seed);
  Screen::SetWindowPixels(options.windowWidth, options.windowHeight);
  systems_->scenes.whileBuilding_ = [this](const Action& build) { systems_->renderer.WhileBuilding(build); };
}

// Closed in the body, while every system still exists, because members are destroyed only after
// it.
Engine::~Engine() { CloseScenes(); }

// The numbers are those of docs/engine.md.
void Engine::Frame(const Action& draw) {
  Systems& s = *systems_;

  // 1. Answers from the platform; finished loads and unloads.
  BeginFrame();

  // 2. Start hooks.
  s.hooks.Run(FrameHook::Start);

  // 3. Physics.
  StepPhysics();

  // 4. Pointer events: UI, then 3D colliders.
  s.ui.pointer.Run();
  s.mouse.Update();

  // 5. Updates.
  s.hooks.Run(FrameHook::Update);
  s.scheduler.ResumeRoutines();
  s.scheduler.FireDelays(Scenes::IsGameSuspended());
  s.tweens.Advance();

  // 6. Animation, then constraints.
  s.animation.Update();

  // 7. Late hooks, destruction, layout.
  s.hooks.Run(FrameHook::LateUpdate);
  s.scenes.DestroyDoomed();
  s.ui.Layout();

  // 8. Drawing and the end of the frame.
  if (draw) {
    draw();
    ++Time::state_.drawnFrames;
  }
  s.scheduler.ResumeWaitingFor(Wait::Kind::EndOfFrame);
  s.scheduler.Sweep();
  s.tweens.Sweep();
  // Emptied last, so that what it holds is still there for the drawing, the end-of-frame routines
  // and both sweeps.
  s.scenes.graveyard_.clear();
}

void Engine::BeginFrame() {
  Time::BeginFrame(Scenes::IsGameSuspended());
  systems_->input.BeginFrame(skippedPhysics_);
  // Taken before any handler runs: a request made by a frameStarted handler or an answer lands in
  // the emptied list and waits for the next frame.
  auto requests = std::exchange(systems_->scenes.requests_, {});
  frameStarted.Fire();
  systems_->mailbox.Deliver();
  systems_->scenes.ServeRequests(std::move(requests));
  systems_->audio.SetGameSuspended(Scenes::IsGameSuspended());
}

void Engine::StepPhysics() {
  Systems& s = *systems_;
  // Stays false under an overlay, so a press made there is not passed on to later physics steps.
  skippedPhysics_ = false;
  if (Scenes::IsGameSuspended()) return;
  while (Time::NextStep()) {
    s.physics.BeginStep();
    s.hooks.Run(FrameHook::PhysicsStep);
    s.tweens.Advance();
    s.physics.FinishStep(Time::Delta());
    s.scheduler.ResumeWaitingFor(Wait::Kind::PhysicsStep);
  }
  // With a step of 0.02 the first frame gathers 0.0167 s and runs none; the second reaches 0.0333,
  // runs one and keeps 0.0133.
  skippedPhysics_ = Time::state_.stepsThisFrame == 0;
}

void Engine::Post(Action answer) { Current().systems_->mailbox.Post(std::move(answer)); }

void Engine::SkipRealTime(double seconds) { Time::state_.real += seconds; }

void Engine::SetFocus(bool hasFocus) {
  if (std::exchange(hasFocus_, hasFocus) == hasFocus) return;
  HookRunner::SendFocus(hasFocus);
  HookRunner::SendPause(!hasFocus);
}

void Engine::Quit() {
  // The flag is set before the hooks run, so a hook that calls Quit again does nothing.
  if (!std::exchange(hasQuit_, true)) HookRunner::SendQuit();
}

void Engine::CloseScenes() { systems_->scenes.CloseAll(); }

}  // namespace kestrow
