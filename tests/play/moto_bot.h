#pragma once

namespace kestrow::playtest {

/// How the motorbike chase's bot loses: by riding into the nearest car, or by keeping clear of the suspect,
/// and of the traffic, until he is over the finish line.
enum class MotoLoss { Traffic, Finish };
inline MotoLoss motoLoss = MotoLoss::Traffic;

}  // namespace kestrow::playtest
