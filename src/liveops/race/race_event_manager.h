#pragma once

#include <vector>

#include "core/events/singleton.h"
#include "engine/render/texture.h"
#include "engine/tween/tween.h"
#include "liveops/race/race_standings.h"
#include "shell/needs/race.h"

namespace kestrow {
class Image;
class Label;
class MainPageManager;
class Slider;
class UFOItem;
}  // namespace kestrow

namespace kestrow::RaceEvent {

class RaceCountdown;

/// The race against four bots: offers it on Play, shows it, ends it and pays it. Its node is always active.
class RaceEventManager final : public Singleton<RaceEventManager>, public IRace {
 public:
  /// One lane of the race panel.
  struct Racer {
    Handle<Slider> slider;
    Handle<Label> levelTxt;
    int currentLevelIndex = 0;  ///< Where its bar is, or is sliding to.
    Tween twe;
  };

  Handle<RaceCountdown> raceCountdown;
  Handle<MainPageManager> mainPage;
  Handle<Node> mainRaceBtnObj;
  Handle<Node> unlem;  ///< The button's "!" (ünlem): the race has ended.

  Handle<Node> starterPanel, noThanksBtnObj;
  Handle<Label> starterInfoTxt;
  float noThanksDelay = 0;

  Handle<Node> racePanel;
  Handle<Label> raceInfoTxt;
  std::vector<Racer> racers;  ///< The player's first.

  // Both lie on the race panel.
  Handle<Node> claimPanel, failPanel;
  std::vector<Sprite> medalSprites, chestSprites;  ///< By place.
  Handle<Image> rewardMedalImg, rewardChestImg;
  Handle<Label> rewardPlaceTxt, rewardGoldTxt;
  Handle<UFOItem> goldUFO;

  void Init() override;
  void IncreaseCurrentCount() override;
  bool ShowStarterPanel() override;
  void HideStarterPanel() override;

  void OnStartBtnClick();
  void OnNoThanksBtnClick();
  void OnMainRaceBtnClick();
  void OnRaceCloseBtnClick();
  void OnClaimBtnClick();
  void OnFailOkBtnClick();
  void OnCountdownComplete();
  void OnUFOEnd();

  int YourIndex() const { return yourIndex_; }

 private:
  void OnUpdate() override;

  void StartRace();
  void WriteInfoTexts();
  void SetRaceSliderValues(bool fromInit);
  void MoveRacer(Racer& racer, int level);
  void SetMedalsAndTxts();
  void CheckFinishers(bool fromCountdownEnd);
  void CheckFinisherOnButton();
  void ShowStanding(Standing standing);
  void ShowClaim();
  void ShowRacePanel();
  void GiveReward();
  void CloseRace();

  RoutineHandle noThanksCor_;
  bool awaitsAnswer_ = false;
  float elapsedTime_ = 0;  ///< Since the bots were last looked at.
  int yourIndex_ = kUnplaced;
};

}  // namespace kestrow::RaceEvent
