#pragma once

/// The texts that several features show. Rewording one changes them all.
namespace kestrow {

inline constexpr int kTextClaim = 62;
inline constexpr int kTextPlay = 314;
inline constexpr int kTextEnded = 836;
inline constexpr int kTextRaceGoal = 917;

}  // namespace kestrow
