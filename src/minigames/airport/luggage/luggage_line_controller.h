#pragma once

#include <array>
#include <deque>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_effect.h"
#include "engine/scene/node.h"
#include "minigames/airport/luggage/luggage_records.h"

namespace kestrow::LuggageAiport {

/// One bag, weighed as the belt makes it from its record.
class LuggageObject final : public Component {
 public:
  /// Which of the belt's bag templates made it, as the records name it by `luggageModelID`: set by the
  /// template itself, so that the bag shows what the belt took.
  int luggageID = 0;
  Handle<ParticleEffect> starParticle;

  /// Once, as the bag is made.
  void SetLuggageWeight(int kilograms) { luggageWeight_ = kilograms; }
  int luggageWeight() const { return luggageWeight_; }

 private:
  int luggageWeight_ = 0;
};

/// What the scene gives the belt, once, as it builds it. The scene builds and owns every node and renderer
/// named here; the belt moves the bags between them, scrolls the belt's texture and tints the screen.
struct LuggageLineSettings {
  std::vector<NodeTemplate> luggages;     ///< By `luggageModelID`; each makes a LuggageObject.
  Handle<MeshRenderer> lineMeshRenderer;  ///< The belt's surface: its first slot's texture scrolls.
  Handle<Node> weighterTransform;         ///< The scale's pad, where a bag is weighed and decided.
  Handle<Node> approvedTransform;         ///< Where an approved bag lands, on its exit's belt.
  Handle<Node> rejectedTransform;
  Handle<Drawable> tvRenderer;    ///< The scale's screen.
  std::array<Color, 3> tvColors;  ///< Waiting, light enough, too heavy.
};

/// The belt, the scale and its screen. Bags are children of its node, and the k-th in line waits at z = k.
class LuggageLineController final : public Component {
 public:
  void Configure(LuggageLineSettings given) { settings = std::move(given); }
  LuggageLineSettings settings;

  void SetLuggages(const LuggageLevelDataSO& level);

 private:
  void OnCreate() override;

  void CreateLuggage(const LuggageData& data);
  void LuggageToWeighter();
  void Weigh(LuggageObject& bag);
  void ScrollLuggagesForward();
  void ScrollLuggageLine(float seconds);

  void LuggageAppoved() { SendOff(*settings.approvedTransform); }
  void LuggageRejected() { SendOff(*settings.rejectedTransform); }
  void SendOff(const Node& exit);
  void Celebrate(bool right);

  void ScreenColorChange(bool under);
  void TvToBack();

  std::deque<Handle<LuggageObject>> activeLuggages_;
  Handle<LuggageObject> currentLuggage_;
};

}  // namespace kestrow::LuggageAiport
