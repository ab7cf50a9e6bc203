#pragma once

#include "minigames/action/rescue/staging/rescue_looks.h"

// What the player of the rescue shooter sees over the world: the cross hair, the counts, the health, the
// cracks and the red flash of a hit, the head-shot banner, a word of how to play, the end, and the weapon
// offered before the start.
namespace kestrow::Rescue {

inline constexpr int kTextHowToShoot = 22000;
inline constexpr int kTextHowToDuck = 22001;
inline constexpr int kTextKnockDown = 22002;
inline constexpr int kTextHeadShot = 22003;
inline constexpr int kTextRescued = 22004;
inline constexpr int kTextOfficerDown = 22005;
inline constexpr int kTextOfferTitle = 22006;
inline constexpr int kTextTakeIt = 22007;
inline constexpr int kTextNoThanks = 22008;
inline constexpr int kTextTargetsDown = 29840;

/// The HUD, for `RescueLooks::hud`.
RescueUIManager& AddShooterHud(Node& root, RescueBuild& build);

/// The cross hair and the ammunition, up only while a gun is in hand: not over the officer who walks in, and
/// the cross hair not over the end.
void AddSightWithTheGun(const RescueBuild& build);

/// Shown while play begins: how to shoot, and at a covered point how to duck; gone with the first shot.
void AddFirstHints(Node& hud, const RescueBuild& build);

/// The tutorial's word, which the practice stand shows 3 s in.
Node& AddTutorialWords(Node& hud);

/// The end: the overlay over a win, which the root shows, and the ribbon of either end. A level's win says
/// the hostages are safe; the practice stand's, where nobody is held, that the targets are down.
Node& AddEnding(Node& hud, RescueLevelManager& level, bool practice);

/// The pre-start offer of the gun with the record `offered`, over everything; it starts shown.
SwatGunPopup& AddGunOffer(Node& root, RescueLevelManager& level, int offered);

}  // namespace kestrow::Rescue
