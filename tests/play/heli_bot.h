#pragma once

namespace kestrow::playtest {

/// How the helicopter chase's bot wins: with the sight's middle on the car, where the gun's tracers burn it
/// out, or with the car held at the sight's rim, clear of the tracers, until the count is full.
enum class HeliWin { Gun, Cone };
inline HeliWin heliWin = HeliWin::Gun;

}  // namespace kestrow::playtest
