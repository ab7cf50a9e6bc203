#pragma once

#include "minigames/border/border_check/border_stage.h"

namespace kestrow::BorderCheck {

class KanirtmaTool;

/// A close-up whose cover is prised off with the crowbar: holding the finger down rocks the crowbar, and the
/// cover turns with each swing until it gives way and the goods may be taken.
class KanirtmaManager final : public BorderStage {
 public:
  /// What the scene gives once it has built the cover on the day's car; every handle is the scene's.
  struct Settings {
    BorderStageSettings stage;  ///< What every kind of close-up shares.
    Handle<Node> kapak;         ///< The cover, which turns about its frame's x axis at its lower edge.
    /// Where the crowbar and the cover start, in their parents' space; degrees.
    ToolPose cubukStart, kapakStart;
    Handle<Node> tutorial;          ///< The hint to hold the finger down.
    Vec3 kapakPosToGo{0, 0, 0.7f};  ///< Where the cover is set aside once off, in its parent's space.
    CrowbarSettings crowbar;        ///< How the day's cover is prised, from the records.
    bool isRandomAngleInit = true;  ///< Each piece of the goods is tipped a little as it is shown.
  };
  /// Once, before the first frame.
  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;
  const BorderStageSettings& StageSettings() const override { return settings.stage; }

  void CloseKisimim() override { HideToplamKisimlar(); }
  Node* Tutorial() const override { return settings.tutorial.Get(); }

 private:
  void Begin(const CheckTool& tool) override;
  void TiltPiece(Node& piece) override;

  Handle<KanirtmaTool> _kanirtmaTool;
};

/// The crowbar, on the opening tool's object. It slides in under the cover and then rocks while held.
class KanirtmaTool final : public Component {
 public:
  /// What the scene gives once it has built the crowbar; the handles are the scene's.
  struct Settings {
    Handle<Node> kanirtmaCubugu;    ///< The crowbar's model.
    Handle<MalManager> malManager;  ///< Takes the cover off and starts the collection.
  };
  /// Once, before the first frame.
  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;

  /// What the stage hands over: its cover and how it is prised.
  struct Job {
    Handle<Node> kapak;  ///< The cover.
    RotateDirection rotateDirection = RotateDirection::y;
    Vec3 kapakPosToGo;                ///< Where the cover is set aside once off, in its parent's space.
    ToolPose cubukStart, kapakStart;  ///< Where the bar and the cover start, in their parents' spaces.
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
