#pragma once

#include <array>

#include "minigames/airport/plane_jam/plane_jam_records.h"
#include "minigames/airport/plane_jam/stick_man.h"

namespace kestrow::PlaneJam {

class PlaneLevel;

/// One of the three aircraft that take turns at being the level's planes.
class Plane final : public Component {
 public:
  Handle<Animator> animator;
  std::array<Handle<Node>, kChairsPerPlane> chairs;

  int planeID = -1;  ///< It has none while the level has no plane for it.
  ColorType colorType = ColorType::None;
  bool isReady = false;      ///< Its turn at the gate has come.
  bool isCompleted = false;  ///< All three sit.
  bool isGone = false;
  int takenChairs = 0;  ///< A man takes his as he starts for the door.
  std::vector<Handle<StickMan>> passengerList;

  Event<ColorType> painted;

  bool IsPlaneFull() const { return takenChairs == kChairsPerPlane; }
  void Play(std::string_view state) const { animator->CrossFade(state, 0.15f); }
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
