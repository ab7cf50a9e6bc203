/*
 * Reads the call's scenarios from their data file into plain structs and refuses data of the wrong
 * shape. The four acts go through ReadAct, while the entry and the closing keep act ID 0 and no
 * second answer.
 */
#include "minigames/airport/hijack/hijack_records.h"

#include "engine/data/record.h"

namespace kestrow::Hijack {
namespace {

Conservation ReadAct(const Record& act, int actID) {
  return {.actID = actID,
          .callerID = act["caller"].Int(),
          .option0ID = act["calm"].Int(),
          .option1ID = act["harsh"].Int()};
}

ScenarioSO ReadScenario(const Record& scenario) {
  const Record acts = scenario["acts"];
  // Checked before the acts are read by index below.
  if (acts.Items().size() != 4) acts.Fail("expected four acts");
  ScenarioSO read{.name = scenario["name"].Text(""),
                  .caller = scenario["caller"].Text(),
                  .entry = {.callerID = scenario["entry"]["caller"].Int(),
                            .option0ID = scenario["entry"]["officer"].Int()},
                  .act1 = ReadAct(acts[0], 1),
                  .act2 = ReadAct(acts[1], 2),
                  .act3 = ReadAct(acts[2], 3),
                  .act4 = ReadAct(acts[3], 4),
                  .lastConservation = {.callerID = scenario["closing"]["caller"].Int(),
                                       .option0ID = scenario["closing"]["officer"].Int()},
                  .lastCallerWordsID = scenario["lastWords"].Int()};
  // If act 2's harsh text is 12, an act 4 with 15 is refused, and the failure is reported at act
  // 4's own field.
  if (read.act4.option1ID != read.act2.option1ID) acts[3]["harsh"].Fail("act 4's harsh answer is act 2's");
  return read;
}

}  // namespace

std::vector<ScenarioSO> LoadScenarios() {
  const Record file = Record::Load("levels/hijack.json");
  std::vector<ScenarioSO> scenarios = file["scenarios"].List(ReadScenario);
  // HijackGameController::Level counts over the same constant, so a shorter list would leave some
  // levels without a scenario.
  if (std::ssize(scenarios) != kScenarioCount) file["scenarios"].Fail("expected seven scenarios");
  return scenarios;
}

}  // namespace kestrow::Hijack
