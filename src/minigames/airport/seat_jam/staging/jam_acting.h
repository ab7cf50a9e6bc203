#pragma once

#include "art/people/figure.h"
#include "minigames/airport/seat_jam/char_movements.h"

/// What the people on board make of it all. The rules would run without them.
namespace kestrow::AirportJam {

/// The state of one who is left in the wrong seat.
inline constexpr char kSulkState[] = "Sulk";

class PassengerActing final : public Component {
 public:
  Handle<CharMovements> passenger;
  Handle<Figure> figure;
  Handle<Node> lean;  ///< Holds the figure, and may be moved and scaled.
  Handle<Node> ticket;
  Handle<Node> spotlight;
  Handle<Node> flag;
  Expression grievance = Expression::Angry;  ///< How they take being in the wrong place.

  void OnArrived();
  void OnRefused();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;
  void Rejoice();
  void Complain();
  void ShowSelection(bool isSelected);
  void KeepClearOfChairs(std::string_view animatorState);
  Expression Mood(std::string_view animatorState) const;

  Expression shown_ = Expression::Natural;
};

/// The officer in the galley.
class OfficerActing final : public Component {
 public:
  Handle<Figure> officer;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace kestrow::AirportJam
