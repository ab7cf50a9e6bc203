/*
 * Runs the choice of an officer from the opening of the stage to the loading of the first level.
 * StartSelection shows the default gender, taps then bring one character at a time to the front,
 * and the done button confirms, waits and saves. Everything turns on selectedIndex_, which is -1
 * while nobody is in front, and on confirmed_, which shuts out further input. The scene around it
 * follows through the `changed` and `confirmed` events.
 */
#include "shell/creation/character_selection.h"

#include "core/events/quor_bus.h"
#include "core/persistence/data_model.h"
#include "core/persistence/save_transaction.h"
#include "engine/animation/animator.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "services/analytics/event_catalogue.h"
#include "services/analytics/first_time.h"
#include "services/service_events.h"
#include "shell/flow/game_manager.h"
#include "shell/flow/level_manager.h"

namespace kestrow {
namespace {

// In the inventory's row of officers.
constexpr int kOfficers = 0;
constexpr int kMaleOfficer = kOfficerByGender[0], kFemaleOfficer = kOfficerByGender[1];
constexpr int kMaleOfficerPrice = 1000;

/// The player owns the one that they chose, and may buy the other.
void StoreOfficer(bool female, int skin) {
  DataModel::SelectedCharacterColor = skin;
  DataModel::CharacterSelectionIndex = female ? kFemaleOfficer : kMaleOfficer;
  DataModel::SelectedCharacter = female ? kFemaleOfficer : kMaleOfficer;
  // Both states are written, so the choice also clears the other officer. A woman gives false at 0
  // and true at 7, and the man's price becomes 1000.
  DataModel::InventoryStates.Set(kOfficers, kMaleOfficer, !female);
  DataModel::InventoryStates.Set(kOfficers, kFemaleOfficer, female);
  if (female) DataModel::InventoryAmounts.Set(kOfficers, kMaleOfficer, kMaleOfficerPrice);
}

}  // namespace

void CharacterSelection::StartSelection() {
  ReportOnce(DataModel::FtueCharacterSelectionScreen, report::FtueStep::CharacterSelectScreen);
  SetActive(true);
  mainCamera->SetActive(false);
  SelectGenderButtonEvent(defaultGender);
}

// The chosen gender's button is made unpressable, and whoever was in front is dropped, which also
// hides the done button.
void CharacterSelection::SelectGenderButtonEvent(int gender) {
  if (confirmed_) return;
  ShowGender(gender);
  for (int i = 0; i < std::ssize(genderButtons); ++i) genderButtons[i]->interactable = i != gender;
  ShowChoice(gender, -1);
}

void CharacterSelection::ShowGender(int gender) {
  for (int i = 0; i < std::ssize(characters); ++i) {
    const Character& character = characters[i];
    // A walk still under way would otherwise go on moving the character after it is put back in
    // line.
    tween::Kill(*character.node);
    character.node->SetLocalPosition(character.moveBackward).SetActive(i / CharsPerGender == gender);
    // A random starting point keeps the line-up from moving in step.
    character.animator->Play("Idle", {.from = Random().Value(), .layer = 0});
  }
}

void CharacterSelection::OnCharacterSelected(const CharacterSelectable& selectable) {
  // Gender 1 with skin 2 gives 5. Tapping the one already in front does nothing, so the walk
  // doesn't restart.
  const int index = selectable.skinColor + selectable.gender * CharsPerGender;
  if (confirmed_ || index == selectedIndex_) return;
  Walk(index, "WalkIn", characters.at(index).moveForward);
  // This needs the old selectedIndex_, so ShowChoice, which overwrites it, comes last.
  if (selectedIndex_ != -1) Walk(selectedIndex_, "WalkOut", characters[selectedIndex_].moveBackward);
  ShowChoice(selectable.gender, index);
}

// Sends the animation and the node off together. Killing the old tween lets a character caught
// halfway set out from where it stands, and the linear ease holds a steady pace to suit the steps.
void CharacterSelection::Walk(int index, std::string_view trigger, Vec3 to) {
  const Character& character = characters[index];
  character.animator->SetTrigger(trigger);
  tween::Kill(*character.node);
  tween::MoveLocal(*character.node, to, moveTime).SetEase(Ease::Linear);
}

// The index is stored before `changed` fires, so listeners find the new state. An index of -1
// matches no character, which puts out every glow.
void CharacterSelection::ShowChoice(int gender, int index) {
  selectedIndex_ = index;
  for (int i = 0; i < std::ssize(characters); ++i) characters[i].selectionGlow->SetActive(i == index);
  doneButton->SetActive(index != -1);
  changed.Fire(gender, index);
}

void CharacterSelection::SelectionEndedButtonEvent() {
  // Only the first press counts. Nothing sets the flag back, so later taps on genders and
  // characters return early too.
  if (std::exchange(confirmed_, true)) return;
  doneButton->SetActive(false);
  selectionButtons->SetActive(false);
  particle->Play();
  // The done button is active only while somebody is in front, so the index is not -1 here.
  characters.at(selectedIndex_).animator->CrossFade("Win", 0.1f);
  confirmed.Fire(selectedIndex_);
  After(doneWaitTime, [this] { SelectionDone(); });
}

// Splits the index again: 5 becomes gender 1 and skin 2. The transaction's block closes before the
// skins change and the level loads, so neither runs inside it.
void CharacterSelection::SelectionDone() {
  const int gender = selectedIndex_ / CharsPerGender;
  const int skin = selectedIndex_ % CharsPerGender;
  SetActive(false);
  {
    // A player who has made an officer always has that officer.
    const SaveTransaction creation;
    DataModel::CharacterSelectionEnded = true;
    ReportOnce(DataModel::FtueCharacterSelectionOkPressed, report::FtueStep::CharacterSelectOkPressed);
    StoreOfficer(gender != 0, skin);
  }
  GameManager::instance->ChangeSkins();
  report::CharacterSelection(static_cast<report::Gender>(gender), static_cast<report::Skin>(skin));
  LevelManager::instance->LoadLevel([] { QuorBus::Publish(AdBusEvents::FIRST_LOAD_REWARDED); });
}

void CharacterSelectable::OnMouseDown() { characterSelection->OnCharacterSelected(*this); }

}  // namespace kestrow
