#pragma once

#include <functional>
#include <set>
#include <vector>

#include "engine/base/event.h"
#include "engine/physics/listeners.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "minigames/border/bus_puzzle/puzzle_color.h"
#include "minigames/border/bus_puzzle/puzzle_park_manager.h"

namespace kestrow::BusPuzzle {

/// A bus in the car park. A tap sends it out along the road to a bay that it reserves; guides turn it on
/// the way; in its bay it takes on people of its colour; full, it backs out and leaves. A bus that meets
/// another on its way out backs up to where it stood and gives its bay back.
///
/// It holds at most one bay, from the tap until it bumps or leaves, and gives it back exactly once: a bus
/// that holds a bay ignores taps, and one that has given its bay back can never free a bay that another has
/// since reserved.
class PuzzleCar final : public Component, public ContactListener, public MouseListener {
 public:
  struct Settings {
    int totalStorage = 4;  ///< Seats.
    /// Distance per physics step, out of the car park and along the road.
    float fSpeed = 6;
    float sensorRange = 2;                        ///< How far ahead the bus looks for another.
    PuzzleColor puzzleColor = PuzzleColor::Blue;  ///< Who boards it: the people of its colour.
    Handle<Node> carRoof;                         ///< Hidden in the bay, so that the seated people show.
    /// Puts a seated passenger on a seat.
    std::function<void(Node& seat)> passenger;
    std::vector<Handle<Node>> passengerSeats;     ///< `totalStorage` of them.
    Handle<Label> countText;                      ///< Seats left.
    Handle<Node> canvas;                          ///< The counter's display.
    Vec3 sensorPosition;                          ///< Of the ray's origin, above the bus's own.
    Handle<PuzzleParkManager> puzzleParkManager;  ///< The bays; the scene's one when none is given.
  };

  /// Backing up to its place, in units a second.
  static constexpr float kBackingSpeed = 6;

  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;
  /// Met another bus on its way out. Fired as it meets it: a bus blocked at once backs up within the same
  /// step, so that its state never shows the bump to one who looks each frame.
  Event<> bumped;

  bool IsFull() const { return currentStorage >= settings.totalStorage; }
  void AddPassengerCount() { ++currentStorage; }
  /// A person has reached the bus and sits down.
  void GetPassenger();
  void ScaleEffect();
  /// Accepted when a bay is free and the bus is neither backing up nor driving out, nor holds a bay.
  void Tap();
  void GoesForward();
  /// Shaken by a bus that bumped into it.
  void GetHit();

  int CurrentStorage() const { return currentStorage; }
  int SeatNumber() const { return seatNumber; }
  bool IsGoingForward() const { return GoLocalForward; }
  bool IsCrashed() const { return isCrashed; }
  bool IsAutoControlled() const { return autoControlled; }
  /// The bay that it holds, if any.
  PuzzleParkArea* Bay() const { return parkAreaClass.parkArea.Get(); }

 private:
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnMouseDown() override { Tap(); }
  void OnTriggerEnter(Collider& other) override;
  void OnContactEnter(const Contact& contact) override;

  void Sense();
  void BackUp();
  void Turn(Node& guide);
  void EnterBay(const Node& entry);
  void LeaveBay(const Node& exit);
  void Depart();
  /// Gives the bay back, if it still holds one.
  void GiveBayBack();
  void ShowSeatsLeft();
  void SettleShake();

  int currentStorage = 0;  ///< Seats promised.
  int seatNumber = 0;      ///< Seats filled.
  bool GoLocalForward = false;
  bool isCrashed = false;
  bool autoControlled = false;
  Vec3 localPosition;  ///< Where it stood at the start.
  Vec3 localScale;
  BusPuzzle::ParkArea parkAreaClass;
  Handle<Node> parkArea;  ///< The reserved bay's park point.
  std::set<const Object*> colliderObjectUIDs;
  bool leaving_ = false;               ///< Full, and backing out or driving away.
  Tween shake_;                        ///< From a bus that bumped into it.
  Handle<PuzzleParkManager> carPark_;  ///< The settings' car park, or the scene's one from the first frame.
};

}  // namespace kestrow::BusPuzzle
