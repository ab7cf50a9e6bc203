#pragma once

#include "engine/scene/component.h"

namespace kestrow {

class Camera;

/// A surface in the world for the billboard service to draw on: the node's MeshRenderer, or else a unit
/// square that faces -z. Scale the node to 2:1. It is switched off with ads, so keep the board's frame on its
/// parent. `AddBillboard` builds a whole one.
class GadsmePlacement final : public Component {
 public:
  bool clickInteraction = false;

 private:
  void OnStart() override;
};

/// Runs the billboard service from the main scene's first frame for as long as ads are on, and tells it which
/// camera sees the world.
class GadsmeAdsBootstrap final : public Component {
 public:
  /// Right after a level's `OnLevelInit`, with its root.
  static void SetLevelCameraFrom(Node* levelRoot);
  static void SetLevelCamera(Camera* camera);
  /// When a level unloads.
  static void ResetToMainCamera();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  double nextPoll_ = 0;
};

}  // namespace kestrow
