#pragma once

#include "minigames/airport/seat_jam/jam_pool.h"

namespace kestrow {
class ParticleEffect;
}

namespace kestrow::AirportJam {

/// One kind of scenery that a mission asks for.
struct Needs {
  bool isNeed = false;
  Handle<Node> parent;
  float blendShapes = 0;
  std::vector<Pose> poses;  ///< In the world, but for their scale.
};

/// Builds a mission's scenery from the pool, and takes it down again.
class AirportJamEnvironmentSet final : public Component {
 public:
  Handle<Pool::AirportJamPoolSystem> poolSystem;

  void GetSkyModel(const Needs& needs);
  void GetParticleSystem(const Needs& needs);
  void GetNumbers(const Needs& needs);
  void GetWords(const Needs& needs);
  /// The poses are those of the front, the back and the wings, and then one for each middle section.
  void GetPlaneModel(const Needs& needs);
  void Reset();

  /// 0 to 6 are "A" to "G"; anything else is "A".
  static std::string TurnToWord(int t);

 private:
  Node* Place(std::string_view tag, const Needs& needs, int index);
  void PlaceWord(const Needs& needs, int index, std::string_view text);
  void PlacePlanePiece(std::string_view tag, const Needs& needs, int index, float blendShape);

  std::vector<Handle<Node>> pieces_;
  Handle<ParticleEffect> particleSystem_;
};

/// All the scenery of one mission.
struct AirportJamEnvironmentGet {
  Handle<AirportJamEnvironmentSet> environmentSet;
  Needs skyModel, particleSystem, words, numbers, planeModels;

  void GetEnvirontments() const;
};

}  // namespace kestrow::AirportJam
