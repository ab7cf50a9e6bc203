#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace kestrow::BusPuzzle {

class PuzzleCar;
class PuzzleTransferManager;

/// A bay at the boarding area: reserved or taken while `HasCar`. Its entry and exit triggers are its
/// children.
class PuzzleParkArea final : public Component {
 public:
  Handle<Node> ParkablePoint;  ///< Where a bus stands in it, and which way.

  bool HasCar() const { return hasCar_; }
  /// A bus has been sent to it.
  void Reserve() { hasCar_ = true; }
  /// Its bus has backed out or crashed on the way.
  void GiveBack() { hasCar_ = false; }

 private:
  bool hasCar_ = false;
};

/// A bay as a bus holds it: its park point, and the bay.
struct ParkArea {
  Handle<Node> target;
  Handle<PuzzleParkArea> parkArea;
};

/// The bays, which buses reserve in their order, and the parked buses, which people board in the order in
/// which they arrived.
class PuzzleParkManager final : public Component {
 public:
  std::vector<Handle<PuzzleParkArea>> parkAreas;  ///< In priority order.
  Handle<PuzzleTransferManager> puzzleTransferManager;

  void Init() {}
  /// Whether a tap may send a bus: some bay is free.
  bool CheckClick() const;
  /// Reserves the first free bay; none when all are taken.
  BusPuzzle::ParkArea ParkArea();
  /// As a bus stops in its bay: it joins the parked ones, once, and boarding is checked.
  void ReachedParkArea(PuzzleCar& car);
  /// As a full bus backs out.
  void FullCarGoes(PuzzleCar& car);

  /// Parked, in arrival order.
  const std::vector<Handle<PuzzleCar>>& puzzleCars() const { return puzzleCars_; }

 private:
  std::vector<Handle<PuzzleCar>> puzzleCars_;
};

}  // namespace kestrow::BusPuzzle
