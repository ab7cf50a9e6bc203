#pragma once

#include <array>

#include "art/people/body.h"
#include "art/people/face.h"
#include "art/people/outfit.h"
#include "art/people/skeleton.h"
#include "engine/render/mesh_renderer.h"

namespace kestrow {

/// Empty nodes to hang things on. At rest none is turned.
enum class Attachment {
  LeftHand,  ///< In the middle of the mitten.
  RightHand,
  LeftArm,  ///< On the outside of the sleeve, for insignia.
  RightArm,
  LeftShoulder,  ///< On top of it, likewise.
  RightShoulder,
  Head,   ///< On the crown of the skull.
  Mouth,  ///< On the lips.
  Back,
};

/// Below this share of the picture's height, the diagonal of a figure's box, its body is drawn with the
/// triangles of one seen small: limbs of six sides instead of twelve look the same under some 150 pixels.
inline constexpr float kSmallBelow = 0.16f;
/// Below this share a figure that is also seen close up may take the body of one seen midway: its box's
/// diagonal is then under a third of the picture's height, where three quarters of the sides to its curves
/// look the same.
inline constexpr float kMidwayBelow = 0.36f;

/// A person. Its node stands between the feet and also carries the body's Animator and MeshRenderer.
class Figure final : public Component {
 public:
  Node& BoneNode(Bone bone) const { return *bones_.at(static_cast<size_t>(bone)); }
  Animator& BodyAnimator() const { return GetNode().Require<Animator>(); }
  MeshRenderer& Body() const { return GetNode().Require<MeshRenderer>(); }
  const Outfit& GetOutfit() const { return outfit_; }
  /// A number of its own in [0, 1], by which it keeps out of step with its neighbours.
  float Phase() const;
  bool HasFace() const { return static_cast<bool>(face_); }

  /// A figure of a crowd has none of these.
  Node& Point(Attachment attachment) const;
  Face& GetFace() const { return *face_; }
  Animator& FaceAnimator() const { return face_->GetAnimator(); }

  /// Turns it into someone else, in the same pose and holding the same things.
  void Wear(const Outfit& outfit);
  /// From afar a whole figure can pass for one of a crowd, at a crowd's cost.
  void SetDistant(bool distant);
  /// Drawn in the midway body below `kMidwayBelow`, and in the small one further off, in every outfit it
  /// wears: for someone whom the eye meets both face to face and some way off.
  void ShowMidwayWhenFurther();
  /// Seated behind a seat back, what the back hides is left out of what is drawn, in every outfit it wears,
  /// until it stands up again. Anyone who stands or walks has the whole body.
  void SitBehind(SeatBack back);
  void Stand();
  bool IsSeated() const { return seatBack_.has_value(); }

 private:
  friend Figure& AddFigure(Node&, const Outfit&, const Pose&);
  friend Figure& AddCrowdFigure(Node&, const Outfit&, const Pose&);

  void OnAttach() override;
  void AddFace();
  void ShowSmallWhenFar();

  Outfit outfit_;
  std::optional<SeatBack> seatBack_;
  bool midwayWhenFurther_ = false;
  std::array<Handle<Node>, kBoneCount> bones_;
  Handle<Face> face_;
};

/// About 5,000 triangles in three draw calls. It stands idle, and knows every clip of the library.
Figure& AddFigure(Node& parent, const Outfit& outfit, const Pose& pose = {});

/// About 250 triangles in one draw call and no shadow: only the outfit's main colours and a painted face. To
/// recolour it: `figure.Wear(figure.GetOutfit().WithTop(kRed))`.
Figure& AddCrowdFigure(Node& parent, const Outfit& outfit, const Pose& pose = {});

}  // namespace kestrow
