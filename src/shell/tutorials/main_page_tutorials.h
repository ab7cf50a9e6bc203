#pragma once

#include <array>

#include "shell/captain/captain_controller.h"
#include "shell/tutorials/tutorial_focuser.h"
#include "shell/tutorials/tutorial_types.h"

namespace kestrow {

/// One step: a button to point at, and what the captain says about it.
struct Tutorials {
  Handle<Button> tutorialButton;
  TutorialFocuser::Options focus;
  int captainLocalID = -1;  ///< Negative for no line.
  CaptainPose captainPose = CaptainPose::Pointing;
  float captainYPos = -460;

  void ShowTutorial(TutorialFocuser& focuser) const;
};

class MainPageTutorials final : public Component {
 public:
  static inline Handle<MainPageTutorials> instance;

  Handle<TutorialFocuser> focuser;
  std::array<Tutorials, kTutorialCount> tutorials;

  Tutorials& Step(TutorialTypes type) { return tutorials.at(static_cast<int>(type)); }
  /// For the home queue, which a step whose button is missing or hidden releases at once.
  void ShowTutorial(TutorialTypes type);

 private:
  void OnCreate() override { instance = this; }
};

}  // namespace kestrow
