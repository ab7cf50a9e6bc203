#pragma once

namespace kestrow::playtest {

/// How the motorbike chase's bot loses: by riding into the nearest car, or by hanging back, clear of the
/// traffic, until the suspect is over the finish line.
enum class MotoLoss { Traffic, Finish };
inline MotoLoss motoLoss = MotoLoss::Traffic;

}  // namespace kestrow::playtest
