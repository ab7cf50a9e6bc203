#pragma once

#include <optional>

#include "art/clips/clip_book.h"
#include "art/people/figure.h"
#include "minigames/common/arrest/baton_manager.h"
#include "minigames/common/arrest/men_adder.h"
#include "minigames/common/arrest/pepper_gas_manager.h"
#include "minigames/common/arrest/resister_hit_manager.h"
#include "minigames/common/arrest/tazer_manager.h"

namespace kestrow {

/// What a scene says of its arrest tools. The boxes are where this scene's camera sees the suspect:
///
///     AddArrestTools(root, {.host = ui, .shaken = shake, .hud = hud, .toolsAt = {{0.2f, 1.1f, -6.6f}},
///                           .batonBox = {-6.84f, 0.31f, -6.35f, 1.15f}, .hitCoordinate =
///                           HitCoordinate::ZY});
struct ArrestToolsSetup {
  Handle<IArrestHost> host;
  Node* shaken = nullptr;  ///< A node of its own below the camera's rig, which the blows and hits shake.
  Node* hud = nullptr;     ///< The level's canvas: the red flash, the reticle and the hints go there.
  /// Where the baton and the can wait before the first touch, in the world. Their +z points at the suspect.
  Pose toolsAt;
  DragBox batonBox{-6.84f, 0.31f, -6.35f, 1.15f};
  DragBox sprayBox{-7.19f, 0.333f, -6.04f, 1.6f};
  HitCoordinate hitCoordinate = HitCoordinate::ZY;
  DragBox reticleBox{-170, -196, 62, 565};
  /// Where the spray can waits instead, if not with the baton. It and `sprayBox` only say where it is seen,
  /// since its mist finds the face from anywhere: best low and to the side of the suspect, nearer the
  /// camera, where neither it nor its mist hides him.
  std::optional<Pose> sprayAt;
  /// Whether a suspect whom the baton subdues turns to face ahead and begs before the host hears.
  bool begsAfterBaton = true;
  bool facesAheadAfterTaser = false;
};

struct ArrestTools {
  BatonManager& baton;
  PepperGasManager& pepper;
  TazerManager& tazer;
  ResisterHitManager& resister;
};

/// The three tools, the knife's red flash, their hints and the tally of a fight (`FightTally`) under
/// `parent`, each tool hidden until its host shows it and calls its `Init`.
ArrestTools AddArrestTools(Node& parent, const ArrestToolsSetup& setup);

/// What the three tools' buttons do, and where each rewarded one keeps its video sign.
struct ArrestToolButtons {
  Action baton, taser, pepper;
  Handle<Node>* taserVideo = nullptr;
  Handle<Node>* pepperVideo = nullptr;
};

/// The tools' round buttons in a row "SuspectButtons" `bottom` units above the canvas's bottom, which pops in
/// when shown; hidden.
Node& AddArrestToolButtons(Node& hud, float bottom, const ArrestToolButtons& buttons);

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
