/*
 * Leads one passenger through a guided first move. Init stands the guide over them, TutorClick
 * selects them and moves the hand to their seat, and TutorClickEnd puts the guide away and tells
 * the mission.
 */
#include "minigames/airport/seat_jam/jam_tutorial_selector.h"

#include "core/localization/localized_text.h"
#include "core/persistence/data_model.h"
#include "minigames/airport/seat_jam/char_movements.h"
#include "minigames/airport/seat_jam/jam_sub_level.h"
#include "minigames/airport/seat_jam/jam_texts.h"
#include "services/analytics/first_time.h"

namespace kestrow::AirportJam {

void AirportJamTutorialSelector::Init(CharMovements& passenger, AirportJamSubLevel& mission) {
  myCH_ = passenger;
  subLevel_ = mission;
  // A restart clears the selection, so the tap has to count again.
  clickCount_ = 0;
  GetNode().SetPosition(passenger.GetPosition());
  // Either flag is enough to keep the first hand and the balloon hidden; the tutee is set all the
  // same.
  const bool isNew = !mission.tutorialComplete() && !DataModel::FtueAirportJamTutorialFinished;
  settings.hand1->SetActive(isNew);
  settings.hand2->SetActive(false);
  settings.speechBallon->SetActive(isNew);
  if (isNew) BindText(*settings.infoText, kTextTapMe);
}

void AirportJamTutorialSelector::TutorClick(CharMovements& passenger) {
  // Only the tutee's first tap counts, so a second one can't select or report again.
  if (!Check(passenger) || clickCount_ > 0) return;
  passenger.Select();
  settings.hand1->SetActive(false);
  settings.hand2->SetActive(true);
  ReportOnce(DataModel::FtueAirportJamTutorialFinished, report::FtueStep::AirportJamTutorial);
  settings.speechBallon->SetActive(false);
  ++clickCount_;
}

void AirportJamTutorialSelector::TutorClickEnd() {
  settings.hand1->SetActive(false);
  settings.hand2->SetActive(false);
  tutorialComplete_ = true;
  subLevel_->CompleteTutorial();
  GetNode().SetActive(false);
}

}  // namespace kestrow::AirportJam
