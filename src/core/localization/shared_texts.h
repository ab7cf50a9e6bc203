#pragma once

/// The texts that several features show. Rewording one changes them all.
namespace kestrow {

inline constexpr int kTextClaim = 62;
inline constexpr int kTextPlay = 314;
inline constexpr int kTextEnded = 836;
inline constexpr int kTextRaceGoal = 917;
/// Under the decision buttons of the levels whose machines show a verdict in red or green.
inline constexpr int kTextRedOrGreen = 16000;

}  // namespace kestrow
