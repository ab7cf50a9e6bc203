#include "playtest/usher.h"

#include "engine/frame/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/ui.h"
#include "playtest/driver.h"
#include "shell/creation/character_selection.h"
#include "shell/end_panels/end_game_selection.h"
#include "shell/flow/game_manager.h"
#include "shell/flow/level_manager.h"
#include "shell/flow/transition.h"
#include "shell/home/back_button_handler.h"
#include "shell/home/layout/home_layout_manager.h"
#include "shell/home/main_page_manager.h"
#include "shell/home/overlays/main_page_organizator.h"
#include "shell/home/ufo_item.h"
#include "shell/tutorials/tutorial_focuser.h"

namespace kestrow::playtest {
namespace {

constexpr float kGlance = 0.1f;      ///< Seconds from one look at the screen to the next.
constexpr float kSettle = 0.4f;      ///< For which the home page must have been quiet.
constexpr float kPatience = 4;       ///< Before a screen that offers no known button gets the Back key.
constexpr float kBotsChoice = 1.5f;  ///< For a level's bot to answer the chase offer itself.

/// After the close buttons, which decline: the ways on, and then the ways out that cannot be declined.
constexpr std::array kWaysOn = {"NextButton", "ContinueButton", "SkipButton", "OkButton", "ClaimButton"};

double Now() { return Time::Now(TimeBase::Real); }

bool IsLevelOpen() { return LevelManager::instance && LevelManager::instance->IsLevelPlaying(); }

bool IsEndPanelReady() {
  return !Scenes::IsGameSuspended() && !IsLevelOpen() &&
         (CanTouch("NextButton") || CanTouch("ContinueButton"));
}

bool IsHomeQuiet() {
  if (!GameManager::instance || Scenes::IsGameSuspended() || IsLevelOpen()) return false;
  const bool isBusy = Transition::Instance()->onTransition ||
                      MainPageOrganizator::Instance()->mainpageInUse || Scenes::Find<UFOItem>();
  return !isBusy && CanTouch("HomePage/PlayButton");
}

bool IsOnAnotherTab() {
  const Handle<HomeLayoutManager> home = HomeLayoutManager::Instance();
  return home && home->IsRunning() && home->SelectedButtonIndex() != HomeLayoutManager::HomeTabIndex;
}

}  // namespace

bool Usher::PlayToEndPanel(Goal goal, float seconds) {
  for (const double end = Now() + seconds - kTimeTolerance; Now() < end; driver_.Wait(kGlance)) {
    if (IsEndPanelReady()) return true;
    if (!PassSystemScreen()) PlayLevel(goal);
  }
  return IsEndPanelReady();
}

bool Usher::GoHome(float seconds) {
  double quietSince = lastTouch_ = Now();
  for (const double end = Now() + seconds; Now() < end; driver_.Wait(kGlance)) {
    if (IsHomeQuiet()) {
      if (Now() - quietSince >= kSettle) return true;
      continue;
    }
    StepHomewards();
    quietSince = Now() + kGlance;
  }
  return false;
}

void Usher::StepHomewards() {
  if (PassSystemScreen() || FoldLogConsole() || CloseCheats()) return;
  if (IsLevelOpen()) return PlayLevel(Goal::Win);
  if (!PassTutorial() && !Touch("CaptainButton") && !PassCreation() && !PassPopup()) TryBackWhenStuck();
}

void Usher::PlayLevel(Goal goal) {
  if (Touch("CaptainButton")) return;
  lastTouch_ = Now();
  if ((IsLevelOpen() && Bot::HasOneForOpenLevel()) || Bot::HasOneForSceneOfItsOwn()) driver_.StartBot(goal);

  const Handle<EndGameSelection> offer =
      GameManager::instance ? GameManager::instance->endGameSelection : nullptr;
  if (!offer || !offer->panel->IsActive()) {
    offerSeen_ = Now();
  } else if (Now() - offerSeen_ > kBotsChoice) {
    Touch(AimAt(offer->panel->Find<Button>()->GetNode()));
  }
}

// A rewarded ad inside a level is one that the level's bot asked for, so it is watched to its end.
bool Usher::PassSystemScreen() {
  if (!Scenes::IsGameSuspended()) return false;
  const bool isWanted = IsLevelOpen() && Scenes::All().back()->Top().FindNamed("CollectButton");
  Touch(isWanted ? "CollectButton" : "DismissButton");
  return true;
}

bool Usher::PassTutorial() {
  const Handle<TutorialFocuser> focuser = TutorialFocuser::instance;
  return focuser && focuser->IsActive() && Touch(AimAt(focuser->FocusedButton()->GetNode()));
}

bool Usher::PassCreation() {
  CharacterSelectable* officer = Scenes::Find<CharacterSelectable>();
  if (!officer) return false;
  if (officer->characterSelection->doneButton->IsActive()) {
    Touch(AimAt(*officer->characterSelection->doneButton));
  } else {
    Touch(AimAt(officer->GetNode()));
  }
  lastTouch_ = Now();
  return true;
}

bool Usher::PassPopup() {
  for (const Button* button : Ui::ActiveButtons()) {
    Node& node = button->GetNode();
    if (AndroidBackButtonHandler::IsCloseName(node.name) && Touch(AimAt(node))) return true;
  }
  return std::ranges::any_of(kWaysOn, [this](std::string_view name) { return Touch(name); });
}

// The cheat panel's log console lies over the bottom of the screen, the Play button too, until its tab folds
// it away; neither a close button nor the Back key closes it.
bool Usher::FoldLogConsole() {
  Node* const console = Scenes::FindNamed("LogConsole");
  Node* const board = console ? console->FindNamed("Board", Among::Active) : nullptr;
  return board && Touch(AimAt(console->Named("FoldButton")));
}

// The staff's screens lie over a level as well as over the home page, and a bot cannot play through them.
bool Usher::CloseCheats() {
  Node* const cheats = Scenes::FindNamed("CheatCanvas");
  if (!cheats) return false;
  for (Button* button : cheats->FindAll<Button>()) {
    Node& node = button->GetNode();
    if (button->interactable && AndroidBackButtonHandler::IsCloseName(node.name) && Touch(AimAt(node)))
      return true;
  }
  return false;
}

void Usher::TryBackWhenStuck() {
  if (!GameManager::instance || (Waited() < kPatience && !IsOnAnotherTab())) return;
  driver_.Press(Key::Back);
  lastTouch_ = Now();
}

bool Usher::Touch(const Aim& aim) {
  if (!aim.IsClear()) return false;
  driver_.Tap(aim.point);
  lastTouch_ = Now();
  return true;
}

bool Usher::Touch(std::string_view name) { return Touch(AimAt(name)); }

double Usher::Waited() const { return Now() - lastTouch_; }

}  // namespace kestrow::playtest
