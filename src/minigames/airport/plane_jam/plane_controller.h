#pragma once

#include <array>

#include "minigames/airport/plane_jam/plane_jam_records.h"
#include "minigames/airport/plane_jam/stick_man.h"

namespace kestrow::PlaneJam {

class PlaneLevel;

/// One of the three aircraft that take turns at being the level's planes. The fleet gives it its animator and
/// chairs as it builds it; the taxiway and the puzzle move it through its turn.
class Plane final : public Component {
 public:
  Handle<Animator> animator;
  std::array<Handle<Node>, kChairsPerPlane> chairs;

  Event<ColorType> painted;

  /// It has none while the level has no plane for it.
  int planeID() const { return planeID_; }
  ColorType colorType() const { return colorType_; }
  /// A man takes his as he starts for the door.
  int takenChairs() const { return takenChairs_; }
  /// Those who sit, in the order in which they sat.
  const std::vector<Handle<StickMan>>& passengerList() const { return passengerList_; }
  bool IsPlaneFull() const { return takenChairs_ == kChairsPerPlane; }
  void Play(std::string_view state) const { animator->CrossFade(state, 0.15f); }

  /// The level's plane `id`, in its colour.
  void Paint(int id, ColorType color);
  /// Empty, at the start of the taxiway; at the gate's turn if `isReady`.
  void Park(bool isReady);
  /// The next free chair, for a man who starts for the door.
  Node& TakeChair() { return *chairs.at(takenChairs_++); }
  void Seat(Handle<StickMan> man) { passengerList_.push_back(std::move(man)); }
  /// Those who sat, who leave it.
  std::vector<Handle<StickMan>> Unload() { return std::exchange(passengerList_, {}); }
  /// All sit, and its turn at the gate is over.
  void Complete() {
    isCompleted_ = true;
    isReady_ = false;
  }
  void CallToGate() { isReady_ = true; }
  void Leave() { isGone_ = true; }

 private:
  int planeID_ = -1;
  ColorType colorType_ = ColorType::None;
  bool isReady_ = false;      ///< Its turn at the gate has come.
  bool isCompleted_ = false;  ///< All three sit.
  bool isGone_ = false;
  int takenChairs_ = 0;
  std::vector<Handle<StickMan>> passengerList_;
};

/// What the scene gives the taxiway, once, when it has made its door and its planes. The scene builds and
/// owns them.
struct PlaneControllerSettings {
  Handle<PlaneLevel> planeLevel;
  std::vector<Handle<Plane>>
      planes;  ///< The aircraft that take turns, three: at the gate, next and still to come.
  Handle<Node> planeDoorTransform;  ///< Where a man walks to from his slot before he boards, in the world.
};

/// Seats men in the gate plane, and makes a plane that has left into one that is still to come.
class PlaneController final : public Component {
 public:
  void Configure(PlaneControllerSettings given) { settings = std::move(given); }
  PlaneControllerSettings settings;

  /// Takes the gate plane's first free chair; null if it has none for that colour.
  Node* GetPlane(ColorType manColor);
  /// Walks him to the door and seats him.
  void Board(StickMan& man, Node& chair);

  /// An id beyond the level's last leaves the plane parked with its old id and colour.
  void PlaneResetInGame(Plane& plane, int newID);
  Plane* FindPlaneByID(int id) const;
  void Reset();

 private:
  Routine WalkToDoor(Handle<StickMan> man, Handle<Node> chair);
  Routine GoinPlane(Handle<StickMan> man, Handle<Node> chair);
  void CountSeated();
  void GoPlane();
  void Park(Plane& plane, bool isReady);

  int manCounter_ = 0;  ///< Those who sit in the gate plane.
};

}  // namespace kestrow::PlaneJam
