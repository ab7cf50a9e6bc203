#pragma once

#include "art/people/outfit.h"
#include "engine/render/mesh.h"

namespace kestrow {

/// Everything that a face can do, as numbers that blend. Most run from 0 to 1, or from -1 to 1 where two ways
/// are named. Left and right are the person's own.
struct FaceShape {
  float eyeOpen = 1;   ///< Above 1 they grow.
  float lid = 0;       ///< How far the upper lids droop.
  float lidTilt = 0;   ///< From sad to angry.
  float squint = 0;    ///< The cheeks push the lower lids up; at 1 the eyes are laughing arcs.
  float lopsided = 0;  ///< Lowers the left lid and raises the right brow.
  float pupil = 1;
  float lookX = 0, lookY = 0;
  float crossEyed = 0;
  float browLift = 0;
  float browTilt = 0;  ///< From worried to angry.
  float smile = 0;     ///< From a frown to a smile.
  float mouthOpen = 0;
  float mouthWidth = 1;
  float smirk = 0;      ///< Draws the mouth up to the right.
  float wobble = 0;     ///< Makes the lips wavy.
  float teeth = 0.25f;  ///< The share of the open mouth that they fill.
  float blush = 0.3f;
  float puff = 0;   ///< Cheeks full of air.
  float sweat = 0;  ///< How far a drop has run down; none at 0.
  float tear = 0;   ///< Likewise.

  bool operator==(const FaceShape&) const = default;
};

/// Eyes, brows and mouth as thin layers that follow the skin, measured from the middle of the head.
Mesh DrawFace(const Features& features, const FaceShape& shape);

/// Draws one face over and over as its shape changes, the same mesh as DrawFace's to the last bit, but it
/// draws again only the parts whose controls have changed: the eyes in a blink, the mouth as it talks.
class FaceSketch {
 public:
  Mesh Draw(const Features& features, const FaceShape& shape);
  /// For new features, which every part may show.
  void Forget() { pieces_.clear(); }

 private:
  std::vector<Mesh> pieces_;  ///< Drawn for `drawn_`, one for each part.
  FaceShape drawn_;
};

}  // namespace kestrow
