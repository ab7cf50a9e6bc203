#pragma once

#include <array>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/ui/controls/button.h"
#include "minigames/common/arrest/arrest_stage.h"

namespace kestrow::Hijack {

class HijackGameController;

/// The arrest menu on the runway, and the shuffling of the two answers of the call.
class HijackUI final : public Component {
 public:
  struct Settings {
    Handle<HijackGameController> hijackGameController;
    Handle<BatonManager> batonManager;
    Handle<TazerManager> tazerManager;
    Handle<PepperGasManager> pepperGasManager;
    Handle<Node> arrestTypeObject;  ///< The menu of tools.
    Handle<Button> batonButton, tazerButton, pepperButton;
    Handle<Node> option0, option1;           ///< The calm and the harsh answer's buttons.
    std::array<Vec2, 2> answerSlots;         ///< Where the upper and the lower answer stand.
    std::vector<Handle<Animator>> menAnims;  ///< The hijacker on the runway, by level index.
  };
  explicit HijackUI(Settings settings) : settings(std::move(settings)) {}
  Settings settings;

  void Init();
  void DeInit();
  void ArrestMenu();
  /// Only the level's hijacker stands on the runway.
  void CheckMen();
  /// 0 the baton, 1 the taser, 2 the pepper spray; the last two take an ad every time.
  void DoArrest(int kind);
  /// After each answer the calm one takes either place, 51 to 49.
  void RandomizeChoose(bool isCalm);

  bool MenuShown() const { return settings.arrestTypeObject->IsActive(); }
  /// 0 when the calm answer stands above, 1 below.
  int CalmSlot() const { return calmSlot_; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void PlaceAnswers();
  Animator& Hijacker() const;

  int calmSlot_ = 0;
};

}  // namespace kestrow::Hijack
