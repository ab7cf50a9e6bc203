/*
 * Works out where a breed's joints rest and how its bones are named and linked. The constructor
 * goes from trunk to neck to head, since PlaceHead reads the neck joint back, and then places each
 * leg. Modelling and posing both measure from these joints.
 */
#include "art/dogs/dog_skeleton.h"

namespace kestrow {

using enum DogBone;

std::string DogBoneName(DogBone bone) {
  // Indexed by the bone's value, so the order must match the start of DogBone.
  static constexpr std::array kUpperBones{"Trunk", "Tail", "Neck",    "Head",
                                          "Jaw",   "Eyes", "LeftEar", "RightEar"};
  for (const DogLeg& leg : kDogLegs) {
    const std::string name = std::string(leg.side < 0 ? "Left" : "Right") + (leg.fore ? "Fore" : "Hind");
    if (bone == leg.thigh) return name + "Thigh";
    if (bone == leg.shin) return name + "Shin";
    if (bone == leg.paw) return name + "Paw";
  }
  return kUpperBones.at(static_cast<size_t>(bone));
}

std::optional<DogBone> ParentBone(DogBone bone) {
  if (bone == Tail || bone == Neck) return Trunk;
  if (bone == Head) return Neck;
  // Relies on Jaw, Eyes and both ears standing together in the enum.
  if (bone >= Jaw && bone <= RightEar) return Head;
  return std::nullopt;
}

DogSkeleton::DogSkeleton(const Breed& breed) {
  Place(Trunk, {0, breed.height, 0});
  Place(Tail, {0, breed.height + breed.waist * 0.45f, 0.06f - breed.length / 2});
  Place(Neck, {0, breed.height + 0.02f, breed.length / 2 - 0.13f});
  PlaceHead(breed);
  for (const DogLeg& leg : kDogLegs) PlaceLeg(breed, leg);
}

void DogSkeleton::PlaceHead(const Breed& breed) {
  // The direction is almost of unit length, so breed.neck is in effect the neck's length.
  Place(Head, (*this)[Neck] + Vec3(0, 0.92f, 0.39f) * breed.neck);
  headCenter_ = (*this)[Head] + Vec3(0, 0.09f, 0.04f) * breed.head;
  // The same centre and scale as DogModeller::Head, which keeps joints and shapes together on any
  // head size.
  const auto onHead = [&](Vec3 point) { return headCenter_ + point * breed.head; };
  Place(Jaw, onHead({0, -0.095f, 0.09f}));
  Place(Eyes, onHead({0, kSkull.y * std::sin(kEyeLevel * kDegToRad), kSkull.z}));
  const Vec3 ear =
      breed.ears == Breed::Ears::Pointed ? Vec3(0.112f, 0.115f, -0.015f) : Vec3(0.15f, 0.125f, 0);
  Place(RightEar, onHead(ear));
  Place(LeftEar, onHead(ear * Vec3(-1, 1, 1)));
}

void DogSkeleton::PlaceLeg(const Breed& breed, const DogLeg& leg) {
  const float x = leg.side * (leg.fore ? breed.chest * 0.58f : breed.waist * 0.68f);
  const Vec3 hip{x, breed.height - 0.03f, (breed.length / 2 - 0.125f) * (leg.fore ? 1 : -1)};
  const Vec3 ankle{x, breed.leg, hip.z + (leg.fore ? 0.01f : -0.04f)};
  Place(leg.thigh, hip);
  // The hind joint is set back by 8% of the leg's length, the fore one slightly ahead, the same
  // ways RecordLeg bends them.
  Place(leg.shin, (hip + ankle) / 2.0f + kForward * (leg.fore ? 0.004f : -0.08f * Distance(hip, ankle)));
  Place(leg.paw, ankle);
}

}  // namespace kestrow
