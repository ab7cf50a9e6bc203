#pragma once

#include <string>
#include <vector>

namespace kestrow::Hijack {

/// One node of a negotiation: what the caller says, and the officer's two answers (the entry's and the
/// closing's first answer is the officer's own line). Texts are ids.
struct Conservation {
  int actID = 0;  ///< 1 to 4 for the acts of choice; 0 for the entry and the closing.
  int callerID = 0;
  int option0ID = 0;  ///< The calm answer.
  int option1ID = 0;  ///< The harsh one.
};

/// One negotiation, with its caller. The shortest way to a landing is two calm answers; three harsh ones in a
/// row, or a harsh one after the last warning, bring the plane down.
struct ScenarioSO {
  std::string name;    ///< A label for authors.
  std::string caller;  ///< The hijacker's outfit, on the plane and at the arrest.
  Conservation entry, act1, act2, act3, act4, lastConservation;
  int lastCallerWordsID = 0;  ///< As the plane goes down.
};

inline constexpr int kScenarioCount = 7;

/// From assets/levels/hijack.json. Refuses other than seven scenarios, and an act 4 whose harsh answer is not
/// act 2's: the branch speaks act 2's line there, so the two must be one text.
std::vector<ScenarioSO> LoadScenarios();

}  // namespace kestrow::Hijack
