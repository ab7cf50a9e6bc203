/*
 * Takes scenery from the pool and sets each piece at the pose that a mission gives. Every piece
 * goes through Place, which notes it in `pieces_`, and Reset hands that list back to the pool. The
 * clouds' effect is also kept apart, because it has to be stopped and cleared before its node goes
 * back.
 */
#include "minigames/airport/seat_jam/jam_environment.h"

#include "engine/render/blend_shape.h"
#include "engine/render/particle_effect.h"

namespace kestrow::AirportJam {

void AirportJamEnvironmentGet::GetEnvirontments() const {
  if (skyModel.isNeed) environmentSet->GetSkyModel(skyModel);
  if (particleSystem.isNeed) environmentSet->GetParticleSystem(particleSystem);
  if (numbers.isNeed) environmentSet->GetNumbers(numbers);
  if (words.isNeed) environmentSet->GetWords(words);
  if (planeModels.isNeed) environmentSet->GetPlaneModel(planeModels);
}

void AirportJamEnvironmentSet::GetSkyModel(const Needs& needs) { Place(Pool::kSkyModel, needs, 0); }

void AirportJamEnvironmentSet::GetParticleSystem(const Needs& needs) {
  Node* clouds = Place(Pool::kClouds, needs, 0);
  // Null if the pool gave no clouds or they carry no effect; Reset then has nothing to stop.
  particleSystem_ = clouds ? clouds->Find<ParticleEffect>() : nullptr;
  if (particleSystem_) particleSystem_->Play();
}

void AirportJamEnvironmentSet::GetNumbers(const Needs& needs) {
  for (int i = 0; i < std::ssize(needs.poses); ++i) PlaceWord(needs, i, std::to_string(i + 1));
}

void AirportJamEnvironmentSet::GetWords(const Needs& needs) {
  for (int i = 0; i < std::ssize(needs.poses); ++i) PlaceWord(needs, i, TurnToWord(i));
}

void AirportJamEnvironmentSet::GetPlaneModel(const Needs& needs) {
  constexpr float kWingShape = 30;
  // Poses 0 to 2 are taken by the front, back and wings, so six poses make three middle sections.
  // With fewer than three, `at` in Place throws.
  for (int i = 3; i < std::ssize(needs.poses); ++i)
    PlacePlanePiece(Pool::kPlaneMiddle, needs, i, needs.blendShapes);
  PlacePlanePiece(Pool::kPlaneFront, needs, 0, needs.blendShapes);
  PlacePlanePiece(Pool::kPlaneBack, needs, 1, needs.blendShapes);
  PlacePlanePiece(Pool::kPlaneWing, needs, 2, kWingShape);
}

void AirportJamEnvironmentSet::Reset() {
  // The exchange forgets the effect, so a second Reset in a row does not touch it again.
  if (const auto clouds = std::exchange(particleSystem_, {})) {
    clouds->Stop();
    clouds->Clear();
  }
  Pool::Return(pieces_);
}

std::string AirportJamEnvironmentSet::TurnToWord(int t) {
  return {static_cast<char>(t >= 1 && t <= 6 ? 'A' + t : 'A')};
}

Node* AirportJamEnvironmentSet::Place(std::string_view tag, const Needs& needs, int index) {
  const Pose& pose = needs.poses.at(index);
  // Spawned with an empty pose and moved afterwards, since SpawnFromPool reads a pose as local
  // when there is a parent, and these positions and angles are in the world.
  Node* piece = poolSystem->SpawnFromPool(tag, {}, needs.parent.Get());
  if (piece)
    pieces_.emplace_back(piece->SetLocalScale(pose.scale).SetPosition(pose.position).SetEuler(pose.euler));
  return piece;
}

void AirportJamEnvironmentSet::PlaceWord(const Needs& needs, int index, std::string_view text) {
  if (Node* word = Place(Pool::kWord, needs, index))
    word->Require<Pool::AirportJamWordPooled>().SetText(text);
}

void AirportJamEnvironmentSet::PlacePlanePiece(std::string_view tag, const Needs& needs, int index,
                                               float blendShape) {
  Node* piece = Place(tag, needs, index);
  if (auto* shape = piece ? piece->Find<BlendShape>() : nullptr) shape->SetWeight(blendShape);
}

}  // namespace kestrow::AirportJam
