#include "engine/ui/rect_transform.h"
#include "minigames/border/car_cops/car_cops_baggage_item.h"
#include "minigames/border/car_cops/car_cops_camera_manager.h"
#include "minigames/border/car_cops/car_cops_car_controller.h"
#include "minigames/border/car_cops/car_cops_game_manager.h"
#include "minigames/border/car_cops/car_cops_level_controller.h"
#include "minigames/border/car_cops/car_cops_ui_manager.h"
#include "playtest/bot.h"

namespace kestrow::playtest {
namespace {

using namespace CarCops;

/// Taps to start, checks the photo at the driver, slides to the plate and checks it, slides to the trunk
/// and takes out everything in it, then arrests a criminal and lets an innocent driver go; to lose, it makes
/// the other call. Each slide lifts the finger, for the slider to snap. It starts from wherever the level
/// stands, so that it can finish one that a player has begun.
class CarCopsBot final : public Bot {
  static constexpr float kAtTheDriver = 0.5f;

  Routine Play() override {
    co_await Until([this] { return !LevelSkeleton::IsCaptainSpeaking(); });
    if (Ui().HasDecided()) co_return;
    if (!Ui().IsLevelStarted()) {
      co_await Until([this] {
        return Ui().settings.tutorials[kTapToStart]->IsActive() && !LevelSkeleton::IsCaptainSpeaking();
      });
      co_await Seconds(0.3f);
      co_await TapAt({540, 700});
    }
    if (!Ui().IsCheckedPhoto()) {
      co_await Until([this] { return Ui().ActiveCard().card->IsActive(); });
      // Back to the driver, in the middle, if the slider was moved.
      if (Ui().settings.sliderObject->IsActive() && Ui().settings.moveSlider->Value() != kAtTheDriver)
        co_await Slide(kAtTheDriver);
      co_await Until([this] {
        return Ui().ActiveCard().card->IsActive() && Ui().ActiveCard().photoButton->interactable;
      });
      co_await Seconds(0.5f);
      co_await TapAt(CentreOf(*Ui().ActiveCard().photoButton));
      co_await Seconds(0.6f);
    }
    if (!Ui().IsCheckedPlate()) {
      // The first level's tutorial hides the slider until the plate is tapped.
      if (Ui().settings.sliderObject->IsActive()) co_await Slide(0);
      co_await Until([this] { return Ui().ActiveCard().plateButton->interactable; });
      co_await Seconds(0.4f);
      co_await TapAt(CentreOf(*Ui().ActiveCard().plateButton));
      co_await Seconds(0.6f);
    }
    co_await Slide(1);
    co_await Seconds(0.8f);
    for (const Handle<CarCopsBaggageItem>& item : Car().settings.baggageItems) {
      if (item->IsItemChecked()) continue;
      co_await Until([&item] { return item->IsTappable(); });
      co_await TapAt(OnScreen(item->GetNode().Position() + Vec3(0, 0.12f, 0)));
      co_await Seconds(0.7f);
    }
    co_await Until([this] { return Ui().settings.arrestSelectionsObject->IsActive(); });
    co_await Seconds(1);
    const bool arrest = Game().CurrentLevel().settings.isCriminal == WantsToWin();
    co_await TapAt(CentreOf(arrest ? *Ui().settings.arrestButton : *Ui().settings.letGoButton));
  }

  /// Drags the knob to that value and lets go.
  Routine Slide(float value) {
    co_await Until([this] { return Ui().settings.sliderObject->IsActive(); });
    const Slider& slider = *Ui().settings.moveSlider;
    co_await Drag(SliderPoint(slider.Value()), SliderPoint(value), 0.5f);
    co_await Seconds(1.2f);
  }

  Vec2 SliderPoint(float value) const {
    const Slider& slider = *Ui().settings.moveSlider;
    const Rect travel = RectOf(*slider.knob->GetNode().Parent()).ScreenRect();
    return {Lerp(travel.min.x, travel.max.x, value), travel.Center().y};
  }

  static Vec2 CentreOf(const Component& control) { return RectOf(control).ScreenRect().Center(); }
  Vec2 OnScreen(Vec3 world) const { return Vec2(Game().GetLevelCamera()->WorldToScreen(world)); }

  CarCopsUIManager& Ui() const { return Level<CarCopsUIManager>(); }
  CarCopsGameManager& Game() const { return Level<CarCopsGameManager>(); }
  CarCopsCarController& Car() const { return Game().CurrentLevel().Car(); }
};

const BotFor<CarCopsBot> kBot("Level_CarCops");

}  // namespace
}  // namespace kestrow::playtest
