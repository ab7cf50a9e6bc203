#pragma once

#include "art/vehicles/vehicles.h"
#include "core/persistence/data_model.h"

namespace kestrow {

/// A stored index into a list of `count`, or the first entry for one that names none: a save from another
/// version, or a list that a level shows shorter than the shop's.
inline int EntryOrFirst(int index, int count) { return index >= 0 && index < count ? index : 0; }

/// The police car that the player has chosen (`DataModel::SelectedCar`), among that many.
inline int ChosenPoliceCar(int count = kPoliceCarCount) {
  return EntryOrFirst(DataModel::SelectedCar, count);
}
/// The officer that the player has chosen (`DataModel::SelectedCharacter`), among that many.
inline int ChosenOfficer(int count) { return EntryOrFirst(DataModel::SelectedCharacter, count); }

}  // namespace kestrow
