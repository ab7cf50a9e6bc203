#include "engine/frame/screen.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "minigames/border/street_patrol/cam_controller.h"
#include "minigames/border/street_patrol/cars/car_definition.h"
#include "minigames/border/street_patrol/char_controller.h"
#include "minigames/border/street_patrol/street_cop_game_manager.h"
#include "minigames/border/street_patrol/street_cop_level_manager.h"
#include "minigames/border/street_patrol/street_cop_ui_manager.h"
#include "playtest/bot.h"
#include "playtest/screen_reader.h"

namespace kestrow::playtest {
namespace {

using namespace CopPatrol;
using CarTicket::CarDefinition;

const Vec2 kThumb{540, 700};
constexpr float kReadingSeconds = 0.6f;
constexpr float kGlanceSeconds = 0.1f;

/// Reads each car's card and judges it. To win it tows a car left where it must not be, tickets one with its
/// driver there and turns the bribe down, takes the bribe of a driver who did nothing wrong and lets an empty
/// car in order go; at its worst it does the opposite of each, and declines the video.
class CarTicketBot final : public Bot {
  Routine Play() override {
    camera_ = Level<CamController>();
    cop_ = Level<CharController>();
    ui_ = Level<StreetCop_UIManager>();
    while (ui_->settings.handTutorialOBJ->IsActive()) co_await TapAt(kThumb);
    for (;;) {
      co_await Find();
      co_await Check(dynamic_cast<CarDefinition*>(camera_->GetCurrentNpc().Get()));
    }
  }

  Vec2 OnScreen(Vec3 point) const { return camera_->settings.mCamera->WorldToScreen(point); }

  const Component* NextCar() const {
    for (const auto& car : Level<StreetCop_LevelManager>().LevelNpcs()) {
      const float ahead = car->GetNode().Position().z - cop_->GetNode().Position().z;
      if (car->GetNode().Require<Collider>().IsEnabled() && ahead > 0) return car.Get();
    }
    return nullptr;
  }

  Routine Find() {
    Vec2 finger = kThumb;
    Down(finger);
    while (!camera_->GetCurrentNpc()) {
      if (const Component* next = NextCar()) {
        const Vec2 miss = OnScreen(next->GetNode().Position() + kUp * 1.6f) -
                          OnScreen(camera_->settings.verticalTrackedObject->Position());
        MoveTo(finger =
                   glm::clamp(finger + glm::clamp(miss * 0.06f, -14.0f, 14.0f), Vec2(0), Screen::Size()));
      }
      co_await NextFrame();
    }
    Up();
  }

  /// The buttons to press, in their order of preference, whichever of them the screen offers. Between the
  /// two goals every way to end a check is taken: the tow, the ticket with and without a driver, the bribe
  /// taken and turned down, and the let-go.
  std::vector<std::string> Wishes(const CarDefinition& car) const {
    const bool guilty = car.IsCriminal(), driver = car.IsContainChar();
    // Where an ad is never watched to its end, the check goes on without it: the video car is passed by,
    // and a car that cannot be towed is ticketed, which is right for it too.
    if (WantsToWin()) {
      if (driver)
        return {"WatchVideoButton", guilty ? "TicketAnywayButton" : "TakeMoneyButton", "TicketButton",
                "NoVideoButton"};
      return {"WatchVideoButton", guilty ? "TowButton" : "LetGoButton", "TicketButton", "NoVideoButton"};
    }
    if (driver && guilty) return {"NoVideoButton", "TakeMoneyButton", "TicketButton"};
    if (driver) return {"NoVideoButton", "TowButton"};
    return {"NoVideoButton", guilty ? "LetGoButton" : "TicketButton"};
  }

  Routine Check(Handle<CarDefinition> car) {
    // The sight may have let go of it, or the level gone, as the finger lifted: look again.
    if (!car) {
      co_await NextFrame();
      co_return;
    }
    std::vector<std::string> wishes = Wishes(*car);
    while (camera_->GetCurrentNpc() == car) {
      const auto offered =
          std::ranges::find_if(wishes, [](const std::string& button) { return CanTouch(button); });
      if (offered != wishes.end()) {
        co_await Seconds(kReadingSeconds);
        const std::string button = *offered;
        if (!CanTouch(button)) continue;
        co_await Tap(button);
        // An ad that brings back the same check was declined, and would be declined again for ever.
        if (button == "TowButton" || button == "WatchVideoButton") std::erase(wishes, button);
      }
      co_await Seconds(kGlanceSeconds);
    }
  }

  Handle<CamController> camera_;
  Handle<CharController> cop_;
  Handle<StreetCop_UIManager> ui_;
};

const BotFor<CarTicketBot> kBot("Level_StreetCar");

}  // namespace
}  // namespace kestrow::playtest
