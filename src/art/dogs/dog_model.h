#pragma once

#include "art/dogs/dog_skeleton.h"
#include "art/model/model.h"

namespace kestrow {

/// The whole dressed dog, skinned to its skeleton.
SharedMesh DogMesh(const Breed& breed);

/// Hands out the places on one dog where shapes go; whatever is added to them moves with the right bones.
class DogModeller {
 public:
  /// An oval of colour on a surface. Its coordinates are those of OnSkull or OnTrunk.
  struct Marking {
    Vec2 center, radii;
    float tilt = 0;  ///< Degrees.
    int layer = 1;   ///< The higher lies over the lower.
  };

  DogModeller(Model& model, const Breed& breed);

  /// In the dog's space.
  Model& Body(DogBone bone) { return model_.Group().Bind(bone); }
  /// At the joint of a right-hand bone, and mirrored onto its twin.
  Model& Pair(DogBone right, DogBone left) {
    return model_.Group().At(bones[right]).Mirror().Bind(right, left);
  }
  /// At the middle of the usual skull, scaled to this breed's.
  Model& Head(DogBone bone = DogBone::Head);
  /// At the middle of the trunk, with +y towards the head and +z up.
  Model& Trunk();
  /// Round the neck, with +y along it.
  Model& Collar();

  /// `at` is degrees from the nose towards the right ear, and degrees up.
  static Vec3 OnSkull(Vec2 at, float lift = 0);
  /// In Trunk's space. `at` is degrees from the spine, and from -1 at the tail to 1 at the chest.
  Vec3 OnTrunk(Vec2 at, float lift = 0) const;
  /// A stretch of the trunk's outline, for a lathe in Trunk's space.
  Outline TrunkProfile(float from, float to, int steps, float lift = 0) const;
  float NeckRadius() const { return breed.chest * 0.5f + 0.03f; }

  Model& MarkSkull(const Marking& marking, Color color, DogBone bone = DogBone::Head);
  Model& MarkTrunk(const Marking& marking, Color color);
  /// Its coordinates are those of the chest seen from the front, in radii.
  Model& MarkChest(const Marking& marking, Color color);

  const Breed& breed;
  const DogSkeleton bones;

 private:
  Model& model_;
};

void ModelDogBody(DogModeller& dog);
void ModelDogHead(DogModeller& dog);
/// The vest, the collar and the breed's extras.
void ModelDogGear(DogModeller& dog);

}  // namespace kestrow
