#pragma once

#include <optional>

#include "core/persistence/quor_data.h"
#include "services/analytics/ad_context.h"
#include "services/analytics/event_catalogue.h"
#include "shell/flow/level_types.h"
#include "shell/flow/transition.h"
#include "shell/tutorials/tutorial_types.h"

namespace kestrow {

/// All that the rules of one ladder do differently from the others'.
struct LadderTerms {
  struct Pricing {
    const QuorBool& isFree;
    report::Source paidAs;
    report::AdReason skippedAs;
  };

  SideGame game;
  const QuorInt& missionIndex;  ///< The side game advances it.
  const QuorInt& showLevelIndex;
  Transition::LoadType operation;
  std::optional<Pricing> pricing;  ///< Without it, missions have no needs.
  /// The home tutorial that points at its button. Such a ladder holds up the home queue while it is open.
  std::optional<TutorialTypes> tutorial;
  bool offersRaceAfterTutorial = false;
  bool reportsFirstUnlock = false;
  std::optional<report::HomeButton> reportedButton;
  bool dimsFinishedCard = false;
};

const LadderTerms& TermsOf(SideGame game);

}  // namespace kestrow
