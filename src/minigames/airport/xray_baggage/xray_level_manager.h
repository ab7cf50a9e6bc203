#pragma once

#include "minigames/airport/xray_baggage/xray_pools.h"

namespace kestrow::XrayBaggage {

class BandController;
class XrayBaggageGameManager;
class XrayUIManager;

/// What the scene gives the queue, once, when it has made every part. The scene builds and owns them all.
struct XrayLevelSettings {
  Handle<XrayBaggageGameManager> gameManager;  ///< Told when the day's passengers have all been judged.
  Handle<XrayBaggageCharacterManager> charManager;
  Handle<XrayBaggageManager> baggageManager;
  Handle<XrayUIManager> uiManager;
  Handle<BandController> controller;  ///< The belt, which takes each bag in turn.

  std::vector<XrayBaggageLevels> levels;      ///< The variants; the table's counter picks one at each reset.
  std::vector<BaggagePosses> baggagesPosses;  ///< By bag: how it is held, put down and turned on the belt.
  std::vector<Vec3> startPoses;               ///< The queue in the world, from its front.
  Vec3 characterStartRot;                     ///< Euler angles, in degrees, of those who wait.
};

/// Lines the passengers up and sends them to the belt one at a time.
class XrayBaggageLevelManager final : public Component, public IResetable {
 public:
  void Configure(XrayLevelSettings given) { settings = std::move(given); }
  XrayLevelSettings settings;

  void Reseting() override;
  void LoadNextStep() { StartRoutine(StartGameCor()); }
  /// Goes on to the next step, and moves the queue up.
  void GetNewCharacters();

  /// From 0; it is `kPassengersPerLevel` once all have been judged.
  int GetCurrentStep() const { return currentStep_; }
  const XrayCharacters& CurrentCharacter() const { return Level().levelCharacters.at(currentStep_); }
  int GetCharacterIndex(int step) const { return Level().levelCharacters.at(step).characterIndex; }
  int GetBaggageIndex(int step) const { return Level().levelItems.at(step).baggageIndex; }
  int GetXrayItemIndex(int step) const { return Level().levelItems.at(step).baggageUIIndex; }

  /// Every answer of yes counts towards a quest, whose totals allow for three of them to a bag.
  bool CheckCurrentCharacterGuilty() const;
  void SetWantedArrested() const;

 private:
  /// The variant in play, picked as the level is reset.
  const XrayBaggageLevels& Level() const { return *level_; }
  void SetCharacters();
  Routine StartGameCor();
  Routine PutBagOnBelt();

  const XrayBaggageLevels* level_ = nullptr;
  int currentStep_ = 0;
};

}  // namespace kestrow::XrayBaggage
