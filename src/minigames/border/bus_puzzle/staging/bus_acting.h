#pragma once

#include <map>
#include <vector>

#include "minigames/border/bus_puzzle/line_manager.h"
#include "minigames/border/bus_puzzle/puzzle_car.h"

namespace kestrow::BusPuzzle {

/// How the car park sounds and cheers round the rules, which it watches: a bus that sets off whooshes, one
/// that meets another thuds, each person who sits down pops, a full bus is cheered off, and an empty queue
/// brings the banner. The first tap puts the hint away.
class BusActing final : public Component {
 public:
  struct Settings {
    std::vector<Handle<PuzzleCar>> buses;
    Handle<LineManager> line;
    Handle<Node> hint;    ///< What to do, until the first bus sets off.
    Handle<Node> banner;  ///< All aboard.
  };

  explicit BusActing(Settings given) : settings(std::move(given)) {}
  Settings settings;

 private:
  struct Seen {
    bool going = false, crashed = false;
    int seated = 0;
  };

  void OnUpdate() override;
  void Watch(PuzzleCar& bus, Seen& seen);

  std::map<const PuzzleCar*, Seen> seen_;
  bool cheered_ = false;
};

}  // namespace kestrow::BusPuzzle
