#pragma once

#include <optional>

#include "art/people/figure.h"
#include "engine/render/camera.h"

/// What the levels' worlds have in common.
namespace kestrow {

struct LevelCameraOptions {
  Pose pose;
  float fieldOfView = 45;
  float shadowReach = 16;
  float haze = 150;  ///< The depth by which everything has faded into the sky.
  /// How far it draws, where that is short of the haze: what lies beyond is mostly faded already, and a
  /// long set saves its far end's triangles.
  std::optional<float> drawDepth;
};

/// A level's camera, with the sun over its shoulder.
Camera& AddLevelCamera(Node& root, const LevelCameraOptions& options);

/// The officer whom the player has chosen, in their skin colour and with the insignia of their rank.
Figure& AddPlayerOfficer(Node& parent, const Pose& pose = {});

}  // namespace kestrow
