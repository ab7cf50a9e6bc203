#pragma once

#include "engine/scene/component.h"

namespace kestrow::AirportJam {

class CharMovements;

/// Remembers which passenger is waiting to be told where to go.
class SelectiveManager final : public Component {
 public:
  void SelectChar(CharMovements& passenger);
  /// The selected passenger has set off.
  void ResetSelected();
  void Reset();
  /// Also forgets who moved last, and what the pointer is over.
  void HardReset();

  bool IsSelected() const { return static_cast<bool>(selectedCharMovements_); }
  bool SelectedIsMoving() const;
  CharMovements* SelectedCharMovements() const { return selectedCharMovements_.Get(); }
  CharMovements* PreSelected() const { return preSelectedCharMovements_.Get(); }
  /// The pointer is over a passenger, so a tap is no destination.
  bool isConfirmOverlapChar() const { return isConfirmOverlapChar_; }
  /// As the pointer comes onto a passenger, or leaves it.
  void SetIsConfirmOverlapChar(bool over) { isConfirmOverlapChar_ = over; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void ResetPrevious() const;

  Handle<CharMovements> selectedCharMovements_, preSelectedCharMovements_;
  Handle<CharMovements> preHolder_;  ///< Who set off last.
  bool isConfirmOverlapChar_ = false;
};

}  // namespace kestrow::AirportJam
