#pragma once

#include "art/clips/clip_book.h"
#include "art/people/figure.h"
#include "minigames/common/arrest/men_adder.h"

namespace kestrow {

/// The states of a suspect who fights, by the names that the tools play: "bicak" (the knife held up),
/// "bicak_swing" (trigger "bicak_salla"), "jop0" to "jop2", "bibergazi", "sersem", "elektrik" and "yalvar"
/// (begging, while the bool "yalvar" holds). Put them after a level's own states.
std::vector<StateClip> ResistingStates();
/// Into begging from any state of the fight.
std::vector<AnimationTransition> ResistingTransitions();
/// The book that these states' clips are in; a level's own states may use the library's too.
const ClipBook& ResistingClips();

/// The handcuffs that `MenAdder` puts into each suspect's holder: round his wrists behind his back, where a
/// cuffed walk holds them.
MenAdder::Template HandcuffsBehindTheBack();

/// A suspect of an arrest scene as `AddSuspect` leaves him. The scene moves and turns `holder`; the figure
/// stands at its middle and turns inside it to face a fight.
struct Suspect {
  Figure& figure;
  Node& holder;
  Node& cuffs;  ///< In the holder, hidden.
  Node& knife;  ///< In his right hand, hidden.
};

/// How every arrest scene makes its suspects: `person` dressed under `adder`'s node and wrapped by it
/// (`MenAdder::AddMen`: holder, handcuffs, the knife's relay, a rig), `graph` on his body, and a knife in his
/// right hand, whose swing's "Hit" reaches the adder's `hitManager` once and whooshes.
Suspect AddSuspect(MenAdder& adder, std::string_view person, const AnimationGraph& graph);

}  // namespace kestrow
