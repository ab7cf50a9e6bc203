#pragma once

#include <map>
#include <vector>

#include "engine/render/camera.h"
#include "minigames/border/bus_puzzle/line_manager.h"
#include "minigames/border/bus_puzzle/puzzle_car.h"

namespace kestrow::BusPuzzle {

/// How the car park sounds and cheers round the rules, which it watches: a bus that sets off whooshes, one
/// that meets another thuds, each person who sits down pops, a full bus is cheered off, and once the last bus
/// has left with everyone on board the banner comes. Until the first tap a hand points at a bus that can go,
/// of the colour at the queue's head where one can. The seat counters stay turned to the camera.
class BusActing final : public Component {
 public:
  std::vector<Handle<PuzzleCar>> buses;  ///< Every bus of the car park, the hand's choice among them.
  Handle<LineManager> line;              ///< The queue, whose head the hand's bus matches.
  Handle<Node> hint;                     ///< What to do, until the first bus sets off.
  Handle<Node> hand;                     ///< In the HUD, over the bus to tap first.
  Handle<Camera> camera;                 ///< Which places the hand over its bus on the screen.
  Handle<Node> banner;                   ///< All aboard.

 private:
  struct Seen {
    bool going = false, left = false;
    int seated = 0;
  };

  void OnStart() override;
  void OnUpdate() override;
  /// Heard and seen at once, as the rules tell it.
  void Bump(const PuzzleCar& bus);
  void OnLateUpdate() override;
  void Watch(PuzzleCar& bus, Seen& seen);
  bool EveryoneHasLeft() const;
  const PuzzleCar* FirstToTap() const;

  std::map<const PuzzleCar*, Seen> seen_;
  bool cheered_ = false;
};

}  // namespace kestrow::BusPuzzle
