#pragma once

#include <functional>
#include <vector>

#include "engine/ui/label.h"
#include "minigames/border/bus_puzzle/puzzle_man.h"

namespace kestrow::BusPuzzle {

class PuzzleCar;
class PuzzleTransferManager;

/// So many people of one colour, in the queue's order from its head.
struct PeopleColorsAndCounts {
  int ColorID = 0;  ///< A `PuzzleColor`, and the person template's index.
  int PeopleCount = 0;
};

/// The queue of coloured people at the boarding area, head first: it hands the head to a bus, and the rest
/// step up.
class LineManager final : public Component {
 public:
  struct Settings {
    float spaceBetween = 1.1f;  ///< Between two places of the queue, in the holder's units; more than 0.
    /// One for each colour, by `PuzzleColor`: makes a person under the holder.
    std::vector<std::function<PuzzleMan&(Node& lineHolder)>> puzzlePeoples;
    Handle<Node> lineHolder;                              ///< The queue's parent.
    Handle<Label> countText;                              ///< People left.
    Handle<PuzzleTransferManager> puzzleTransferManager;  ///< Runs the boarding check; given to each person.
  };

  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;

  /// Spawns the layout's queue and shows how many wait.
  void Init(const std::vector<PeopleColorsAndCounts>& list);
  /// The head of the queue, if any.
  PuzzleMan* FirstPeople() const;
  /// The head runs to the bus, and everyone behind steps up.
  void GivePeople(PuzzleCar& bus);
  void DeInit() { leftPeople.clear(); }

  int CurrentPassenger() const { return currentPassenger; }
  const std::vector<Handle<PuzzleMan>>& LeftPeople() const { return leftPeople; }

 private:
  void Spawn(const std::vector<PeopleColorsAndCounts>& spawnSort);
  void Place();
  void ShowCount();

  std::vector<Handle<PuzzleMan>> leftPeople;
  int currentPassenger = 0;
};

}  // namespace kestrow::BusPuzzle
