#pragma once

#include "minigames/border/border_check/border_stage.h"

namespace kestrow::BorderCheck {

class KanirtmaTool;

/// A close-up whose cover is prised off with the crowbar: holding the finger down rocks the crowbar, and the
/// cover turns with each swing until it gives way and the goods may be taken.
class KanirtmaManager final : public BorderStage {
 public:
  Handle<Node> kapak;  ///< The cover.
  ToolPose cubukStart, kapakStart;
  Handle<Node> tutorial;
  Vec3 kapakPosToGo{0, 0, 0.7f};
  CrowbarSettings settings;
  bool isRandomAngleInit = true;

  void CloseKisimim() override { HideToplamKisimlar(); }
  Node* Tutorial() const override { return tutorial.Get(); }

 private:
  void Begin(const CheckTool& tool) override;
  void TiltPiece(Node& piece) override;

  Handle<KanirtmaTool> _kanirtmaTool;
};

/// The crowbar, on the opening tool's object. It slides in under the cover and then rocks while held.
class KanirtmaTool final : public Component {
 public:
  Handle<Node> kanirtmaCubugu;  ///< The crowbar's model.
  Handle<Node> cam;
  Handle<MalManager> malManager;

  /// What the stage hands over: its cover and how it is prised.
  struct Job {
    Handle<Node> kapak;
    RotateDirection rotateDirection = RotateDirection::y;
    Vec3 kapakPosToGo;
    ToolPose cubukStart, kapakStart;
    CrowbarSettings settings;
  };
  void Init(const Job& job, BorderStage& stage, BorderCheckController& controller);

  float CoverProgress() const { return kapakArtisAmount; }
  bool IsDown() const { return _isDown; }

 private:
  void OnEnable() override { _isActive = false; }
  void OnUpdate() override;
  void Rock();
  void CoverOff();

  Job job_;
  Handle<BorderStage> _borderStage;
  Handle<BorderCheckController> _checkController;
  Vec2 _mouseStartPos;
  Vec3 _kanirtmaStartRot, _kapakStartRot;
  bool _isDown = false;
  bool _isActive = false;
  float kapakArtisAmount = 0;
  float artisAmount = 0;
  float carpan = 1;
};

}  // namespace kestrow::BorderCheck
