/*
 * Assembles a dog from its breed's skeleton, mesh and animation graph, and takes its pictures.
 * Every picture builds a dog through AddDog, so it shows the same figure as the game.
 */
#include "art/dogs/dog.h"

#include <fmt/core.h>

#include "art/dogs/dog_clips.h"
#include "art/dogs/dog_model.h"
#include "art/people/portraits.h"
#include "engine/render/mesh_renderer.h"

namespace kestrow {
namespace {

NodeTemplate Posed(int index) {
  // The small step lets the animator pose the dog before it is pictured.
  return [index](Node& root) { AddDog(root, index).GetAnimator().Advance(0.02f); };
}

PictureOptions Lit(PictureOptions options) {
  options.lighting = PortraitLighting();
  return options;
}

PictureOptions Standing(int size) { return {.width = size, .height = size, .yaw = 38, .pitch = 8}; }

Sprite Photograph(int index, const PictureOptions& options) {
  // Only size and yaw tell one breed's pictures apart: the whole dog has yaw 38, the portrait 16.
  // Options that differ in nothing but pitch or focus would share a key.
  const std::string key = fmt::format("dogs/{}/{} {}", DogBreed(index).id, options.height, options.yaw);
  return PictureOf(key, Posed(index), Lit(options));
}

}  // namespace

void Dog::OnAttach() {
  const DogSkeleton skeleton(*breed_);
  MeshRenderer& body = GetNode().Add<MeshRenderer>(DogMesh(*breed_), Material{.receivesShadow = false});
  // Bones are added in enum order, because the mesh's weights refer to them by that number. A
  // parent must come before its children, since its node is looked up by name.
  for (int i = 0; i < kDogBoneCount; ++i) {
    const auto bone = static_cast<DogBone>(i);
    const std::optional<DogBone> parent = ParentBone(bone);
    const Vec3 offset = skeleton[bone] - (parent ? skeleton[*parent] : Vec3());
    body.bones.emplace_back(
        (parent ? BoneNode(*parent) : GetNode()).AddChild(DogBoneName(bone), {.position = offset}));
  }
  GetNode().Add<Animator>(DogGraph(*breed_));
}

Dog& AddDog(Node& parent, int index, const Pose& pose) {
  const Breed& breed = DogBreed(index);
  return parent.AddChild(breed.id, pose).Add<Dog>(breed);
}

Sprite DogPicture(int index, int size) { return Photograph(index, Standing(size)); }

PictureAsset DogPictureAsset(int index, int size) {
  return {.name = fmt::format("dog_{}_{}", DogBreed(index).id, size),
          .build = Posed(index),
          .options = Lit(Standing(size))};
}

Sprite DogPortrait(int index, int size) {
  // Upright ears need more room above the head.
  const bool pricked = DogBreed(index).ears == Breed::Ears::Pointed;
  const Vec3 head = DogSkeleton(DogBreed(index)).HeadCenter();
  return Photograph(index,
                    {.width = size,
                     .height = size,
                     .yaw = 16,
                     .pitch = 4,
                     .focus = PictureFocus{head + kUp * (pricked ? 0.06f : 0), pricked ? 0.72f : 0.6f}});
}

}  // namespace kestrow
