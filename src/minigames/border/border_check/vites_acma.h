#pragma once

#include "minigames/border/border_check/border_stage.h"

namespace kestrow::BorderCheck {

/// The gear lever's close-up: the player twists the knob off with a sideways drag, then rocks a crowbar under
/// the gear boot until it pops off, and the goods beneath may be taken.
class VitesAcma final : public BorderStage {
 public:
  /// What the scene gives once it has built the lever on the day's car; every handle is the scene's.
  struct Settings {
    BorderStageSettings stage;  ///< What every kind of close-up shares.
    /// The crowbar, the knob and the gear boot.
    Handle<Node> kanirtmaCubugu, vitesTopuzu, koruk;
    /// Where each starts, in its parent's space; degrees. The knob's rules go by heights of 3.5 to 4.5.
    ToolPose cubukStart, vitesStart, korukStart;
    Handle<Node> vitesTutorial, kanirtmaTutorial;  ///< The hints to unscrew the knob and to hold the bar.
    bool isRandomAngleInit = true;                 ///< Each piece of the goods is tipped as it is shown.
  };
  /// Once, before the first frame.
  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;
  const BorderStageSettings& StageSettings() const override { return settings.stage; }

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
