#include "minigames/border/bus_puzzle/jam_manager.h"
#include "minigames/border/bus_puzzle/line_manager.h"
#include "minigames/border/bus_puzzle/puzzle_car.h"
#include "minigames/border/bus_puzzle/puzzle_level.h"
#include "minigames/border/bus_puzzle/puzzle_man.h"
#include "playtest/bot.h"

namespace kestrow::playtest {
namespace {

using namespace BusPuzzle;

/// Sends the bus of the queue's head colour, or first the bus that stands in front of it, once the road is
/// clear and a bay is free, until the queue is empty. To lose it fills every bay with buses whose people are
/// not at the head, and the queue never moves again.
class BusPuzzleBot final : public Bot {
  Routine Play() override {
    co_await Seconds(1);
    while (!IsOver()) {
      co_await Until([this] { return IsOver() || (RoadIsClear() && Park().CheckClick() && Next()); });
      if (IsOver()) break;
      co_await TapAt(OnScreen(*Next()));
      co_await Seconds(0.5f);
    }
  }

  /// Over: the queue is empty, or, when losing, every bay has a bus that the head cannot board.
  bool IsOver() const {
    if (Line().LeftPeople().empty()) return true;
    return !WantsToWin() && !Park().CheckClick() && RoadIsClear();
  }

  /// The bus to tap next, if there is one.
  PuzzleCar* Next() const {
    const PuzzleMan* head = Line().FirstPeople();
    if (!head) return nullptr;
    if (!WantsToWin()) return FrontBusNotOf(head->settings.puzzleColor);
    for (const Handle<PuzzleCar>& parked : Park().puzzleCars()) {
      if (parked && parked->settings.puzzleColor == head->settings.puzzleColor && !parked->IsFull())
        return nullptr;
    }
    PuzzleCar* wanted = Waiting(head->settings.puzzleColor);
    if (!wanted) return nullptr;
    PuzzleCar* ahead = InFrontOf(*wanted);
    return ahead ? ahead : wanted;
  }

  /// Still where it stood in the car park.
  std::vector<PuzzleCar*> InCarPark() const {
    std::vector<PuzzleCar*> buses;
    for (const Handle<Node>& node : Layout().buses) {
      PuzzleCar* bus = node ? node->Get<PuzzleCar>() : nullptr;
      if (bus && !bus->Bay() && !bus->IsGoingForward() && !bus->IsAutoControlled() && !bus->IsFull() &&
          node->Position().z < kCarParkTop)
        buses.push_back(bus);
    }
    return buses;
  }
  PuzzleCar* Waiting(PuzzleColor color) const {
    for (PuzzleCar* bus : InCarPark()) {
      if (bus->settings.puzzleColor == color) return bus;
    }
    return nullptr;
  }
  PuzzleCar* InFrontOf(const PuzzleCar& bus) const {
    const Vec3 at = bus.GetNode().Position();
    for (PuzzleCar* other : InCarPark()) {
      const Vec3 there = other->GetNode().Position();
      if (other != &bus && std::abs(there.x - at.x) < 0.5f && there.z > at.z) return other;
    }
    return nullptr;
  }
  PuzzleCar* FrontBusNotOf(PuzzleColor color) const {
    for (PuzzleCar* bus : InCarPark()) {
      if (bus->settings.puzzleColor != color && !InFrontOf(*bus)) return bus;
    }
    return nullptr;
  }

  /// No bus is on its way anywhere, so that a bus sent now meets none.
  bool RoadIsClear() const {
    for (const Handle<Node>& node : Layout().buses) {
      const PuzzleCar* bus = node ? node->Get<PuzzleCar>() : nullptr;
      if (bus && (bus->IsGoingForward() || bus->IsAutoControlled() || bus->IsCrashed())) return false;
    }
    return true;
  }

  Vec2 OnScreen(const PuzzleCar& bus) const {
    return Vec2(Level<JamManager>().settings.levelCamera->WorldToScreen(bus.GetNode().Position() + kUp));
  }

  LineManager& Line() const { return Level<LineManager>(); }
  PuzzleParkManager& Park() const { return Level<PuzzleParkManager>(); }
  const PuzzleLevel& Layout() const {
    const PuzzleLevelManager& levels = Level<PuzzleLevelManager>();
    return *levels.levels.at(levels.Level());
  }

  /// The car park's rows stand below the road along its top.
  static constexpr float kCarParkTop = -1;
};

const BotOfItsOwnSceneFor<BusPuzzleBot> kBot("BusColourPuzzle");

}  // namespace
}  // namespace kestrow::playtest
