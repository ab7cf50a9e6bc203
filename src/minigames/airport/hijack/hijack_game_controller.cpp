/*
 * Starts and closes the level's parts and turns its three outcomes into calls on the level
 * skeleton: a finished arrest is a win, a lost fight a plain loss, and a lost plane a loss with
 * its own options.
 */
#include "minigames/airport/hijack/hijack_game_controller.h"

#include "minigames/airport/hijack/hijack_char_controller.h"
#include "minigames/airport/hijack/hijack_records.h"
#include "minigames/airport/hijack/hijack_ui.h"
#include "minigames/airport/hijack/plane_path_follow.h"
#include "minigames/airport/hijack/scenario_runner.h"

namespace kestrow::Hijack {

// Asked afresh at each call and used as an index into the lists of men and phones, so those need
// an entry for each scenario.
int HijackGameController::Level() { return VariantIndexOf(kHijackTable, kScenarioCount); }

void HijackGameController::OnLevelInit() {
  level_.Begin();
  settings.levelCamera->GetNode().SetActive(true);
  settings.scenarioRunner->Init();
  settings.planePathFollow->Init();
  settings.hijackUI->Init();
}

void HijackGameController::OnLevelClose() {
  settings.scenarioRunner->DeInit();
  settings.planePathFollow->DeInit();
  settings.planePathFollow2->DeInit();
  settings.hijackUI->DeInit();
  // OnLevelInit doesn't show the officers, CharInit does; hiding them here works even if that
  // never ran.
  settings.HijackCharControllerInCam->DeInit();
  level_.Close();
}

void HijackGameController::CharInit() { settings.HijackCharControllerInCam->Init(); }

void HijackGameController::ArrestFinish() { level_.End(true); }

void HijackGameController::OnFightLost() { level_.End(false); }

void HijackGameController::PlaneLost() { level_.End(false, kCrash); }

}  // namespace kestrow::Hijack
