#pragma once

#include "art/model/model.h"

/// The bomb and its board, in the board's units (see board_geometry.h): what only this level uses.
namespace kestrow::BombDefuseLevel {

/// The plate that the ropes lie on: the cover of the keypad, hinged at its far edge.
void Plate(Model& m);
/// A socket of the row of end slots, round a hole that a plug drops into.
void Socket(Model& m);
/// A post of the row of start slots, from which a rope hangs.
void Post(Model& m);
/// A plug, grey but for its sleeve, which takes the rope's colour.
void PlugBody(Model& m);
void PlugSleeve(Model& m);
/// Under the cover: the keypad's casing, with a display above the keys.
void KeypadBase(Model& m);
/// A key, a hundredth of its size: keys stand at scale 100.
void Key(Model& m, Color face);
/// The paper tag with the code, tied beside the keypad.
void Tag(Model& m);

}  // namespace kestrow::BombDefuseLevel
