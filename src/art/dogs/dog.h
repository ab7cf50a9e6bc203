#pragma once

#include "art/dogs/breed.h"
#include "art/dogs/dog_skeleton.h"
#include "engine/animation/animator.h"
#include "engine/render/picture_asset.h"

namespace kestrow {

/// A police dog, facing +z, about half as tall as a person. Its node stands between the paws and also carries
/// its Animator and MeshRenderer.
///
/// The animator goes by the bools "is_moving", "is_sniffing" and "is_barking", and raises the event "Bark" at
/// each bark. The dog makes no sound and walks on the spot: both are left to whoever leads it.
class Dog final : public Component {
 public:
  explicit Dog(const Breed& breed) : breed_(&breed) {}

  void SetMoving(bool moving) { GetAnimator().SetBool("is_moving", moving); }
  /// Nose to the ground, standing or moving.
  void SetSniffing(bool sniffing) { GetAnimator().SetBool("is_sniffing", sniffing); }
  /// Comes before the other two.
  void SetBarking(bool barking) { GetAnimator().SetBool("is_barking", barking); }
  /// The paws keep their grip when the node travels at this many of its own units a second; 1 until set.
  void SetPace(float speed) { GetAnimator().SetFloat("pace", speed); }

  Animator& GetAnimator() const { return GetNode().Require<Animator>(); }
  const Breed& GetBreed() const { return *breed_; }
  Node& BoneNode(DogBone bone) const { return GetNode().Named(DogBoneName(bone)); }

 private:
  void OnAttach() override;

  const Breed* breed_;
};

/// By the inventory's index; throws for any other. One draw call.
Dog& AddDog(Node& parent, int index, const Pose& pose = {});

/// The whole dog, for a card, and its head alone. Both are drawn when first shown, and kept.
Sprite DogPicture(int index, int size = 256);
/// The same picture, for a screen that ships it with the game (see `ShippedPicture`).
PictureAsset DogPictureAsset(int index, int size);
Sprite DogPortrait(int index, int size = 256);

}  // namespace kestrow
