#pragma once

#include <optional>

#include "engine/scene/node.h"
#include "minigames/common/level_item.h"
#include "shell/needs/wanted_posters.h"

namespace kestrow::CopPatrol {

/// Whatever the finder can find, as the camera sees it. It shares its node with the collider that is aimed
/// at.
class NpcControllerBase : public Component, public ILevelItem {
 public:
  bool isVIDEO = false;      ///< The check costs a rewarded ad.
  bool isRemaining = false;  ///< Caught in the act: the dialogue opens at once.
  bool isrunner = false;     ///< Flees when arrested.
  std::optional<WantedPersonEnum> wantedID;
  bool isLastNPC = false;    ///< Set by the variant as it starts.
  float myLastPosition = 1;  ///< For the last one: the share of the road past which the level ends.

  virtual bool IsCriminal() const = 0;

  // ---- A check
  virtual void SetToTalkPosition(const Node& cam) = 0;
  virtual void OnCamFocused() = 0;
  virtual void OnStartTalk() = 0;
  virtual void SetToSearch() = 0;
  virtual void CloseContraband() = 0;
  virtual void SetToIdle() = 0;

  // ---- An arrest
  virtual void OnRemainingArrest() = 0;
  virtual void OnHandCuffs() = 0;
  virtual void SendCartMoverCop() = 0;
  /// Their companion leaves.
  virtual void SetPartner() = 0;

  // ---- A chase
  virtual void SetToRunStart() = 0;
  virtual void SetToRun() = 0;
  virtual void OnJumpCatched() = 0;
  virtual void OnJumpEscaped() = 0;
};

}  // namespace kestrow::CopPatrol
