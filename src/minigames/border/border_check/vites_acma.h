#pragma once

#include "minigames/border/border_check/border_stage.h"

namespace kestrow::BorderCheck {

class MalManager;

/// The gear lever's close-up: the player twists the knob off with a sideways drag, then rocks a crowbar under
/// the gear boot until it pops off, and the goods beneath may be taken.
class VitesAcma final : public BorderStage {
 public:
  Handle<Node> kanirtmaCubugu, vitesTopuzu, koruk;
  ToolPose cubukStart, vitesStart, korukStart;
  Handle<Node> vitesTutorial, kanirtmaTutorial;
  Handle<MalManager> malManager;
  bool isRandomAngleInit = true;

  void SetCamTransform(Vec3 position, Vec3 rotation, BorderCheckController& controller,
                       const CheckTool& tool) override;

  /// The boot's opening, from 0 to 5 degrees.
  float BootProgress() const { return kapakArtisAmount2; }

 private:
  void OnUpdate() override;
  void TiltPiece(Node& piece) override;
  void Init();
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
