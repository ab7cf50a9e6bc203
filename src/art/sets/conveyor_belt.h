#pragma once

#include "art/sets/piece.h"

namespace kestrow::sets {

struct ConveyorBeltOptions {
  float length = 5;     ///< Along z, centred on the pose.
  float width = 1.1f;   ///< Of the moving surface; the rails add 0.12 on each side.
  float height = 0.5f;  ///< Of the surface, where luggage stands.
  float speed = 1;
  Color color = palette::kSilver;
  Color tread = Rgb(0x565e82);
};

/// Only the surface moves: whoever owns the luggage carries it at the same speed.
class ConveyorBelt final : public Component {
 public:
  float speed = 0;  ///< Units a second along the node's +z; negative runs it backwards.
  Handle<MeshRenderer> surface;

 private:
  void OnUpdate() override;
};

ConveyorBelt& AddConveyorBelt(Node& parent, const Pose& pose = {}, const ConveyorBeltOptions& options = {});

/// A curtained housing for a belt of those options to come out of, 1.4 deep with its mouth towards -z.
Node& AddBeltHood(Node& parent, const Pose& pose = {}, const ConveyorBeltOptions& belt = {});

}  // namespace kestrow::sets
