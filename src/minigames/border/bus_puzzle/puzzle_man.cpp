/*
 * Moves a person by small timed steps: one routine shifts it up the queue, the other runs it at a
 * bus. The last in the queue also triggers the boarding check.
 */
#include "minigames/border/bus_puzzle/puzzle_man.h"

#include "engine/base/log.h"
#include "minigames/border/bus_puzzle/puzzle_car.h"
#include "minigames/border/bus_puzzle/puzzle_transfer_manager.h"

namespace kestrow::BusPuzzle {
namespace {

constexpr float kStepEvery = 0.02f;
constexpr float kStepAfter = 0.05f;
constexpr float kArrived = 0.01f;
constexpr float kStepWay = 1;
constexpr float kStepsDone = 0.1f;
/// The queue steps along its holder's +x.
constexpr float kStepYaw = 90;

}  // namespace

void PuzzleMan::CheckLastMan(int peopleLeft, int index) {
  if (peopleLeft != index + 1) return;
  if (puzzleParkManager) puzzleParkManager->Check();
}

void PuzzleMan::Runway(PuzzleCar& bus) { StartRoutine(RunWay(bus)); }

void PuzzleMan::GoesNewPosition(Vec3 localNewPosition) {
  positioning = true;
  StartRoutine(GetPosition(localNewPosition));
}

Routine PuzzleMan::RunWay(Handle<PuzzleCar> bus) {
  Play("Run");
  Node& node = GetNode();
  // Dropping the height difference keeps the run level.
  node.SetRotation(LookRotation((bus->GetNode().Position() - node.Position()) * Vec3(1, 0, 1)));
  const Vec3 facing = node.Forward();
  // Ends the run even if no bus is touched; a bus whose trigger the person enters destroys it
  // sooner.
  After(kRunSeconds, [this] { GetNode().Destroy(); });
  co_await Seconds(kStepEvery);
  // The heading stays fixed from the start, while the bus is tested again after each wait because
  // it may be gone by then.
  while (bus && Distance(node.Position(), bus->GetNode().Position()) >= kArrived) {
    node.SetPosition(node.Position() + facing * settings.fSpeed);
    co_await Seconds(kStepEvery);
  }
}

Routine PuzzleMan::GetPosition(Vec3 /*localNewPosition*/) {
  Play("Run");
  co_await Seconds(kStepAfter);
  Node& node = GetNode();
  node.SetLocalEuler({0, kStepYaw, 0});
  // With dstDivider at 0.2 the way left runs 1, 0.8, 0.6, 0.4, 0.2: five steps. Stopping at 0.1
  // rather than 0 keeps a rounding remainder from adding a sixth.
  for (float remaining = kStepWay; remaining > kStepsDone; remaining -= settings.dstDivider) {
    node.SetLocalPosition(node.LocalPosition() + node.LocalRotation() * kForward * settings.fSpeed);
    co_await Seconds(kStepEvery);
  }
  Play("Idle");
  Log::Info("Stopped");
  positioning = false;
}

void PuzzleMan::Play(std::string_view state) {
  if (settings.animator && settings.animator->HasState(state)) settings.animator->CrossFade(state, 0.1f);
}

}  // namespace kestrow::BusPuzzle
