#pragma once

#include "minigames/border/border_check/border_stage.h"

namespace kestrow::BorderCheck {

/// The gear lever's close-up: the player twists the knob off with a sideways drag, then rocks a crowbar under
/// the gear boot until it pops off, and the goods beneath may be taken.
class VitesAcma final : public BorderStage {
 public:
  Handle<Node> kanirtmaCubugu, vitesTopuzu, koruk;
  ToolPose cubukStart, vitesStart, korukStart;
  Handle<Node> vitesTutorial, kanirtmaTutorial;
  bool isRandomAngleInit = true;

  /// The boot's opening, from 0 to 5 degrees.
  float BootProgress() const { return kapakArtisAmount2; }

 private:
  void Begin(const CheckTool& tool) override;
  void Arrived() override;
  void OnUpdate() override;
  void TiltPiece(Node& piece) override;
  void Unscrew();
  void Rock();

  Vec2 _mouseStartPos;
  Vec3 _kanirtmaStartRot, _vitesStartRot, _vitesStartPos, _kapakStartRot;
  bool _isDown = false;
  bool _inMechanicReady = false;
  float _kanirtmaOriginAngle = 270;
  float _kanirtmaMiktari = 15;
  float artisAmount2 = 0;
  float carpan = 1;
  float _kapakMaxAngleMiktari = 5;
  float kapakArtisAmount2 = 0;
};

}  // namespace kestrow::BorderCheck
