#include "minigames/airport/hijack/hijack_game_controller.h"

#include "minigames/airport/hijack/hijack_char_controller.h"
#include "minigames/airport/hijack/hijack_records.h"
#include "minigames/airport/hijack/hijack_ui.h"
#include "minigames/airport/hijack/plane_path_follow.h"
#include "minigames/airport/hijack/scenario_runner.h"

namespace kestrow::Hijack {

int HijackGameController::Level() { return VariantIndexOf(kHijackTable, kScenarioCount); }

void HijackGameController::OnLevelInit() {
  level_.Begin();
  levelCamera->GetNode().SetActive(true);
  scenarioRunner->Init();
  planePathFollow->Init();
  hijackUI->Init();
}

void HijackGameController::OnLevelClose() {
  scenarioRunner->DeInit();
  planePathFollow->DeInit();
  planePathFollow2->DeInit();
  hijackUI->DeInit();
  HijackCharControllerInCam->DeInit();
  level_.Close();
}

void HijackGameController::CharInit() { HijackCharControllerInCam->Init(); }

void HijackGameController::ArrestFinish() { level_.End(true); }

void HijackGameController::OnFightLost() { level_.End(false); }

void HijackGameController::PlaneLost() { level_.End(false, kCrash); }

}  // namespace kestrow::Hijack
