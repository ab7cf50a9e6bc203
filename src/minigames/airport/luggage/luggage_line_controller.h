#pragma once

#include <array>
#include <deque>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_effect.h"
#include "engine/scene/node.h"
#include "minigames/airport/luggage/luggage_records.h"

namespace kestrow::LuggageAiport {

/// One bag.
class LuggageObject final : public Component {
 public:
  int luggageWeight = 0;
  Handle<ParticleEffect> starParticle;
};

/// The belt, the scale and its screen. Bags are children of its node, and the k-th in line waits at z = k.
class LuggageLineController final : public Component {
 public:
  std::vector<NodeTemplate> luggages;  ///< By `luggageModelID`; each makes a LuggageObject.
  Handle<MeshRenderer> lineMeshRenderer;
  Handle<Node> weighterTransform;
  Handle<Node> approvedTransform;
  Handle<Node> rejectedTransform;
  Handle<Drawable> tvRenderer;
  std::array<Color, 3> tvColors;  ///< Waiting, light enough, too heavy.

  void SetLuggages(const LuggageLevelDataSO& level);

 private:
  void OnCreate() override;

  void CreateLuggage(const LuggageData& data);
  void LuggageToWeighter();
  void Weigh(LuggageObject& bag);
  void ScrollLuggagesForward();
  void ScrollLuggageLine(float seconds);

  void LuggageAppoved() { SendOff(*approvedTransform); }
  void LuggageRejected() { SendOff(*rejectedTransform); }
  void SendOff(const Node& exit);
  void Celebrate(bool right);

  void ScreenColorChange(bool under);
  void TvToBack();

  std::deque<Handle<LuggageObject>> activeLuggages_;
  Handle<LuggageObject> currentLuggage_;
};

}  // namespace kestrow::LuggageAiport
