/*
 * Builds the queue under its holder and feeds boarding from it. Init spawns the groups in list
 * order, places everyone and shows the count. Placing tells each person its index, and the last
 * one starts a boarding check. If that check finds a bus, GivePeople sends the head off and tells
 * the rest their new indexes, so one boarding sets up the next.
 */
#include "minigames/border/bus_puzzle/line_manager.h"

#include "minigames/border/bus_puzzle/puzzle_car.h"
#include "minigames/border/bus_puzzle/puzzle_transfer_manager.h"

namespace kestrow::BusPuzzle {
namespace {

/// The first two wait along the holder's z; the rest turn off along -x, facing the way the line moves.
constexpr int kStraightAhead = 2;
constexpr float kTurnedOff = -270;

}  // namespace

void LineManager::Init(const std::vector<PeopleColorsAndCounts>& list) {
  Spawn(list);
  ShowCount();
}

void LineManager::Spawn(const std::vector<PeopleColorsAndCounts>& spawnSort) {
  for (const PeopleColorsAndCounts& entry : spawnSort) {
    // A colour with no template is skipped, and its people never enter the count.
    if (entry.ColorID < 0 || entry.ColorID >= std::ssize(settings.puzzlePeoples)) continue;
    for (int i = 0; i < entry.PeopleCount; ++i) {
      PuzzleMan& person = settings.puzzlePeoples[entry.ColorID](*settings.lineHolder);
      person.GetNode().SetLocalPosition({});
      person.puzzleParkManager = settings.puzzleTransferManager;
      leftPeople.emplace_back(person);
      ++currentPassenger;
    }
  }
  Place();
}

void LineManager::Place() {
  const float space = settings.spaceBetween;
  for (int i = 0; i < std::ssize(leftPeople); ++i) {
    Node& person = leftPeople[i]->GetNode();
    if (i < kStraightAhead) {
      person.SetLocalPosition({0, 0, space * i});
    } else {
      // At a spacing of 1.1 the third person (i = 2) stands at x -2.2, z 1.1; a yaw of -270 equals
      // 90, which faces +x.
      person.SetLocalPosition({-space * i, 0, space}).SetLocalEuler({0, kTurnedOff, 0});
    }
  }
  for (int i = 0; i < std::ssize(leftPeople); ++i) leftPeople[i]->CheckLastMan(currentPassenger, i);
}

PuzzleMan* LineManager::FirstPeople() const {
  return leftPeople.empty() ? nullptr : leftPeople.front().Get();
}

void LineManager::GivePeople(PuzzleCar& bus) {
  if (leftPeople.empty()) return;
  const Handle<PuzzleMan> head = leftPeople.front();
  leftPeople.erase(leftPeople.begin());
  if (head) head->Runway(bus);
  // Lowered before the loop, because CheckLastMan compares it with index + 1: of three people two
  // remain, and index 1 must match 2.
  --currentPassenger;
  ShowCount();
  for (int i = 0; i < std::ssize(leftPeople); ++i) {
    if (!leftPeople[i]) continue;
    leftPeople[i]->CheckLastMan(currentPassenger, i);
    leftPeople[i]->GoesNewPosition({0, 0, settings.spaceBetween * i});
  }
}

void LineManager::ShowCount() {
  if (settings.countText) settings.countText->SetText(std::to_string(currentPassenger));
}

}  // namespace kestrow::BusPuzzle
