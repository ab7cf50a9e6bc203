#pragma once

#include "engine/scene/component.h"

namespace kestrow {
class Label;
}

namespace kestrow::AirportJam {

class AirportJamSubLevel;
class CharMovements;

/// What the mission's HUD gives the tutorial, once, when it has made its guide. The guide stands on a canvas
/// below the tutorial's node, which follows the tutee; the HUD owns it.
struct AirportJamTutorialSettings {
  Handle<Node> hand1;  ///< Points at the passenger.
  Handle<Node> hand2;  ///< Points at their seat.
  Handle<Node> speechBallon;
  Handle<Label> infoText;  ///< The balloon's.
};

/// The first move of the first mission: until one passenger has been sent to their own seat, nobody else
/// answers. That holds even for a player who has seen the hands before and is shown none.
class AirportJamTutorialSelector final : public Component {
 public:
  void Configure(AirportJamTutorialSettings given) { settings = std::move(given); }
  AirportJamTutorialSettings settings;

  void Init(CharMovements& passenger, AirportJamSubLevel& mission);
  bool Check(const CharMovements& passenger) const { return myCH_.Get() == &passenger; }
  void TutorClick(CharMovements& passenger);
  void TutorClickEnd();
  bool IsComplete() const { return tutorialComplete_; }

 private:
  Handle<CharMovements> myCH_;
  Handle<AirportJamSubLevel> subLevel_;
  int clickCount_ = 0;
  bool tutorialComplete_ = false;
};

}  // namespace kestrow::AirportJam
