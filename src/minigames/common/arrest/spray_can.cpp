#include "minigames/common/arrest/spray_can.h"

#include "art/effects/effects.h"
#include "art/model/model_cache.h"
#include "art/people/figure.h"
#include "art/props/police_tools.h"

namespace kestrow {
namespace {

constexpr float kCanSize = 1.2f;
/// The nozzle's tip in the can's model, which is built upright with the nozzle along +z.
constexpr Vec3 kNozzle{0, 0.155f, 0.05f};
/// Between the lips and the eyes, where the mist is aimed.
constexpr float kEyesAboveMouth = 0.07f;
/// A suspect without a face of his own is aimed at this high.
constexpr float kFaceHeight = 1.5f;

/// Turns the can so that its nozzle points at the fighting suspect's face, which sways and rubs its eyes.
class AimsAtTheFace final : public Component {
 public:
  Handle<PepperGasManager> pepper;

 private:
  void OnLateUpdate() override {
    const Animator* suspect = pepper ? pepper->FightingSuspect() : nullptr;
    if (!suspect) return;
    const Node& body = suspect->GetNode();
    const Figure* figure = body.Get<Figure>();
    const Vec3 face = figure ? figure->Point(Attachment::Mouth).Position() + kUp * kEyesAboveMouth
                             : body.Position() + kUp * kFaceHeight;
    const Vec3 toFace = face - GetNode().Position();
    if (Length(toFace) > 0.01f) GetNode().SetRotation(LookRotation(toFace));
  }
};

}  // namespace

SprayCan AddSprayCan(Node& dragged, PepperGasManager& pepper) {
  // The holder's origin is the nozzle, so that turning it aims the mist and leaves the mist where it starts.
  Node& holder = dragged.AddChild("Held");
  AddModel(holder, "tools/pepper spray/held",
           [](Model& m) { m.Group().Scale(kCanSize).Add(tools::PepperSpray); },
           {.position = -kNozzle * kCanSize});
  holder.Add<AimsAtTheFace>().pepper = pepper;
  ParticleEmitter& mist = AddEffect(holder, Effect::PepperSpray, {.position = {0, 0, 0.01f}});
  return {holder, mist};
}

}  // namespace kestrow
