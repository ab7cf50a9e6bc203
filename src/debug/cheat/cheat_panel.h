#pragma once

#include "debug/cheat/cheat_gate.h"

namespace kestrow {
class Dropdown;
class Toggle;
}  // namespace kestrow

namespace kestrow::cheat {

/// The older panel. Its boxes start empty, and whatever is no number reads as 0. A handler that returns
/// false has changed nothing.
class CheatPanel final : public CheatGate {
 public:
  Handle<Toggle> inGameDebugToogle;  ///< "Toogle" is "toggle".
  Handle<Toggle> IsAfterEndGameAdActive;
  Handle<InputField> Section1LevelCount;
  Handle<InputField> diaInput, goldInput, ticketInput;
  Handle<InputField> levelIndexInput, crimeIndexInput, rankIndexInput;
  Handle<InputField> CharSkinIndexInput, DogSkinIndexInput, CarSkinIndexInput;
  Handle<Dropdown> levelDropDown;  ///< "none", then the level types.

  void OnDiamondCountChanged();
  void OnGoldCountChanged();
  void OnTicketCountChanged();
  bool OnLevelIndexChanged();
  void OnCrimeIndexChanged();
  bool OnRankIndexChanged();
  bool OnCharSkinIndexChanged();
  bool OnDogSkinChanged();
  bool OnCarSkinIndexChanged();

  /// Loads nothing: that is for `PlayButtonPressed`.
  bool LevelLoop();
  void PlayButtonPressed();
  void GoMainMenuSuccess() { Succeed(); }
  void GoMainMenuFail() { Fail(); }

  void OnOpenConsoleChanged();
  void OnIsAfterEndGameAdActiveToogleChanged();
  /// Flips between 0 and 1, whatever was typed.
  void OnInLevelAdsCountChanged();
  void OnSection1LevelCountChanged();
  void OnCoinBoostCheatClick();
  void OnExpBoostCheatClick();
  void OnShowMaxDebugger();
  void ClearPlayerPrefs();

 private:
  void OnShow() override;
};

}  // namespace kestrow::cheat
