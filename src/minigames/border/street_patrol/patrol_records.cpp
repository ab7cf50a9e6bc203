/*
 * Turns the level file into plain records and refuses data that the patrol could not play through.
 * Small readers each take one kind of entry, and the readers of suspects and variants also check
 * how their parts fit together. Since loading reads every variant and suspect, these checks run
 * then and not in the middle of a level.
 */
#include "minigames/border/street_patrol/patrol_records.h"

#include <algorithm>

#include "engine/data/record.h"
#include "minigames/common/wanted_records.h"

namespace kestrow::CopPatrol {
namespace {

using enum DialogSelectionType;

SelectableDialog ReadChoice(const Record& choice) {
  return {choice[0].Int(), choice[1].Choice<DialogSelectionType>(
                               {{"next", None}, {"letGo", LETGO}, {"arrest", ARREST}, {"search", SEARCH}})};
}

QuestionAnswerDoubles ReadStep(const Record& step) {
  // A step without a line gets `kNoLine`; its two replies are read by position.
  return {step["line"].Int(kNoLine), {ReadChoice(step["choices"][0]), ReadChoice(step["choices"][1])}};
}

ContrabandRecord ReadItem(const Record& item) {
  return {item["model"].Text(), item["name"].Int(), item["place"].Text()};
}

bool Offers(const QuestionAnswerDoubles& step, DialogSelectionType type) {
  return std::ranges::count(step.selectableDialog, type, &SelectableDialog::selectionType) > 0;
}

void CheckWayOn(const SuspectRecord& suspect, const Record& dialog) {
  // None leads to the next step, and after the last there is none, so both of its replies must
  // decide something.
  if (suspect.dialog.empty() || Offers(suspect.dialog.back(), None)) dialog.Fail("must end in a decision");
  // Without a search on offer, it does not matter what the suspect carries.
  if (std::ranges::none_of(suspect.dialog, [](const auto& step) { return Offers(step, SEARCH); })) return;
  if (suspect.contraband.empty()) dialog.Fail("offers a search, but there is nothing to find");
  // The search moves the camera in the suspect's own space, which it never enters for these.
  if (suspect.isRemaining) dialog.Fail("offers a search of someone caught in the act");
}

RoadRecord ReadRoad(const Record& road) {
  return {.seed = road["seed"].Int(), .trees = road["trees"].Text(), .bunting = road["bunting"].Bool(false)};
}

VariantRecord ReadVariant(const Record& variant) {
  const std::vector<SuspectRecord> suspects = variant["suspects"].List(ReadSuspect);
  if (suspects.empty()) variant["suspects"].Fail("expected at least one");
  // Finds the first runner. Of three suspects, one at index 1 lies before the last and is refused,
  // while one at index 2 passes; with no runner the search gives the end, which passes too.
  // Stepping back from the end needs a list that is not empty, hence the check before.
  if (std::ranges::find_if(suspects, &SuspectRecord::isrunner) < suspects.end() - 1)
    variant["suspects"].Fail("only the last may run, since the chase begins there");
  return {.roadID = variant["road"].Int(),
          .isUnderCoverTutorial = variant["undercover"].Bool(false),
          .suspects = suspects};
}

}  // namespace

SuspectRecord ReadSuspect(const Record& suspect) {
  const Record card = suspect["card"];
  // The file gives a place on the ground: its second number becomes z, and the height stays 0.
  const Vec2 at = suspect["at"].Vector2();
  const SuspectRecord read{
      .person = suspect["person"].Text(),
      .idle = suspect["idle"].Text("Idle"),
      .beside = suspect["beside"].Text(""),
      .companion = suspect["companion"].Text(""),
      .position = {at.x, 0, at.y},
      .card = {card[0].Text(), card[1].Int(), card[2].Int(), suspect["guilty"].Bool(false)},
      .dialog = suspect["dialog"].List(ReadStep),
      .contraband = suspect["carries"].List(ReadItem),
      .isrunner = suspect["runs"].Bool(false),
      .isVIDEO = suspect["video"].Bool(false),
      .isRemaining = suspect["inTheAct"].Bool(false),
      .wantedID = ReadWanted(suspect["wanted"])};
  // Checked once all is read, because the dialogue is weighed against what the suspect carries and
  // whether they are caught in the act.
  CheckWayOn(read, suspect["dialog"]);
  return read;
}

PatrolRecords LoadPatrolRecords() {
  const Record file = Record::Load("levels/street_patrol.json");
  return {.roads = file["roads"].List(ReadRoad), .variants = file["variants"].List(ReadVariant)};
}

}  // namespace kestrow::CopPatrol
