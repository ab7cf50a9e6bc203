#pragma once

#include <optional>

#include "engine/scene/node.h"
#include "minigames/common/level_item.h"
#include "shell/needs/wanted_posters.h"

namespace kestrow::CopPatrol {

/// Whatever the finder can find, as the rules and the camera see it. It shares its node with the collider
/// that is aimed at. What it does at each step of a check is up to the kind; here it does nothing.
class NpcControllerBase : public Component, public ILevelItem {
 public:
  /// What a suspect's records say of its check, given once with the kind's own settings as it is built; the
  /// rules read it, and nothing of the play changes it.
  struct Check {
    bool isVIDEO = false;                      ///< The check costs a rewarded ad.
    bool isRemaining = false;                  ///< Caught in the act: the dialogue opens at once.
    bool isrunner = false;                     ///< Flees when arrested.
    std::optional<WantedPersonEnum> wantedID;  ///< On the wanted board, which hears of their capture.
    /// For the last of the road: the share of the road, 0 to 1, past which walking on ends the level.
    float myLastPosition = 1;
  };

  /// Each kind keeps its check in its own settings.
  virtual const Check& check() const = 0;
  /// A parked car, whose camera the car itself brings in.
  virtual bool isCar() const { return false; }

  /// Set by the variant as it starts, on the last of the road.
  bool isLastNPC() const { return isLastNPC_; }
  void MarkLast() { isLastNPC_ = true; }

  virtual bool IsCriminal() const { return false; }

  // ---- A check
  /// The highlight that marks the one the finder rests on; a passer-by on the pavement has none.
  virtual void SetOutline(bool /*shown*/) {}
  virtual void SetToTalkPosition(const Node& /*cam*/) {}
  virtual void OnCamFocused() {}
  virtual void OnStartTalk() {}
  virtual void SetToSearch() {}
  virtual void CloseContraband() {}
  virtual void SetToIdle() {}

  // ---- An arrest
  virtual void OnRemainingArrest() {}
  virtual void OnHandCuffs() {}
  virtual void SendCartMoverCop() {}
  /// Their companion leaves.
  virtual void SetPartner() {}

  // ---- A chase
  virtual void SetToRunStart() {}
  virtual void SetToRun() {}
  virtual void OnJumpCatched() {}
  virtual void OnJumpEscaped() {}

 private:
  bool isLastNPC_ = false;
};

}  // namespace kestrow::CopPatrol
