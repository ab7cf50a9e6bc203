#pragma once

#include <optional>

#include "minigames/common/arrest/baton_manager.h"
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
  float sprayAim = 3;  ///< Units of spraying that subdue, a physics step for each frame sprayed; more than 0.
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

}  // namespace kestrow
