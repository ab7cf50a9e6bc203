#include "play/pull_over_bot.h"

#include "engine/frame/time.h"
#include "minigames/border/pull_over/pull_over_car_controller.h"
#include "minigames/border/pull_over/pull_over_character.h"
#include "minigames/border/pull_over/pull_over_manager.h"
#include "minigames/border/pull_over/pull_over_ray_controller.h"
#include "minigames/border/pull_over/pull_over_ui_controller.h"
#include "minigames/common/hand_search/hand_drag_search.h"
#include "playtest/bot.h"
#include "playtest/screen_reader.h"

namespace kestrow::playtest {
namespace {

using namespace PullOver;

/// What to do at the window: taps, by button, in order.
using Script = std::vector<std::string>;

/// Stops a car by the radar and Pull Over (or, every other stop, the spikes), then judges its driver by what
/// the rules know of him. To win it stops a driver who can be let off or rightly arrested, tickets him first
/// when he was speeding, and takes the verdict that pays most; to lose it takes the wrong one at once.
class PullOverBot final : public Bot {
  Routine Play() override {
    co_await Until([] { return !LevelSkeleton::IsCaptainSpeaking(); });
    for (int stop = 0;; ++stop) {
      PullOverManager& level = Level<PullOverManager>();
      // Set to play in the middle of a stop, it takes the stop up where it is.
      if (!level.IsStopping() || level.HasJudged()) {
        co_await Until([&level] { return !level.settings.rayController->isInputLocked(); });
        co_await StopACar(stop % 2 == 1);
      }
      co_await Until([&level] {
        return level.settings.UIController->settings.screen.pulledOverButtons->GetNode().IsActive() ||
               level.GetCurrentProcedure() != CurrentProcedure::None;
      });
      co_await Seconds(0.6f);
      co_await Judge();
      co_await Until([&level] { return !level.HasJudged() || !level.GetNode().IsActive(); });
    }
  }

  /// Whether this driver can be judged as the goal wants. To win, the stop must pay in full: a speeder, a
  /// drunk or a carrier to arrest, where an innocent let go at the limit earns half; and a drunk runner flees
  /// whatever is done. For the chase, only the runner will do while one of this stop's drivers is a runner
  /// who has not been stopped yet.
  bool Suits(const PullOverCar& car) {
    const Driver* role = car.GetDriver();
    if (!role || !WantsToWin()) return role != nullptr;
    if (ChasesTheRunner()) return role->GetisRunner();
    const DriverData& data = role->Data();
    if (data.isRuner) return data.drunkness != kDrunk && car.ShouldBeFined();
    return car.ShouldBeFined() || data.drunkness == kDrunk || data.shouldSearched;
  }

  bool ChasesTheRunner() {
    if (!WantsToWin() || pullOverWin != PullOverWin::ByTheRunnersChase) return false;
    return std::ranges::any_of(
        Level<PullOverManager>().settings.roleController->Pool(), [](const Driver& role) {
          return role.GetisRunner() && role.GetWeight() > 0 && !role.GetIsSelectedPreviously();
        });
  }

  /// A car on its way to the camera, near enough to read and far enough to follow for a while.
  PullOverCar* Target() {
    const Node& road = *Level<PullOverManager>().settings.carController->GetNode().Parent();
    PullOverCar* best = nullptr;
    for (PullOverCar* car : Level<PullOverManager>().settings.carController->ActiveCars()) {
      const float z = road.ToLocal(car->GetNode().Position()).z;
      if (z < 18 || z > 75 || car->GetNode().LocalScale().x < 1 || !Suits(*car)) continue;
      if (!best || z < road.ToLocal(best->GetNode().Position()).z) best = car;
    }
    return best;
  }

  /// Where on the aim's sheet the aim must be for the beam from the radar to pass through `point`.
  static Vec2 AimFor(const PullOverRayController& ray, Vec3 point) {
    const Node& sheet = *ray.settings.moveCube->Parent();
    const Vec3 from = sheet.ToLocal(ray.settings.radarObject->Position()), to = sheet.ToLocal(point);
    const float z = ray.settings.moveCube->LocalPosition().z;
    const Vec3 at = from + (to - from) * ((z - from.z) / (to.z - from.z));
    return {Clamp(at.x, ray.settings.inputs.xMin, ray.settings.inputs.xMax),
            Clamp(at.y, ray.settings.inputs.yMin, ray.settings.inputs.yMax)};
  }

  Routine StopACar(bool bySpikes) {
    PullOverManager& level = Level<PullOverManager>();
    const PullOverRayController& ray = *level.settings.rayController;
    while (true) {
      PullOverCar* car = nullptr;
      co_await Until([&] { return (car = Target()) != nullptr; });
      const Handle<PullOverCar> target = *car;
      const Vec2 press{540, 960};
      const Vec3 aimStart = ray.settings.moveCube->LocalPosition();
      Down(press);
      co_await NextFrame();
      for (int frame = 0; target && target->IsCarActive() && frame < 240 && !target->CanBePulled(); ++frame) {
        const Vec2 aim = AimFor(ray, target->GetNode().Position() + kUp * 0.8f);
        MoveTo(press + (aim - Vec2(aimStart)) * ray.settings.inputs.interpolationDivider);
        co_await NextFrame();
      }
      for (int frame = 0; frame < 10 && target && level.GetCurrentDriver() != target.Get(); ++frame) {
        co_await NextFrame();
      }
      Up();
      co_await NextFrame();
      if (target && target->CanBePulled() && level.GetCurrentDriver() == target.Get()) break;
    }
    co_await Tap(bySpikes ? "SpikeButton" : "PullOverButton");
    co_await Seconds(0.5f);
    if (!level.IsStopping()) co_await StopACar(!bySpikes);
  }

  Routine Judge() {
    const PullOverManager& level = Level<PullOverManager>();
    const PullOverCharacter& driver = *level.StoppedCharacter();
    const Driver& role = *level.stageTwoDriver()->GetDriver();
    const bool fined = level.stageTwoDriver()->ShouldBeFined();
    const float drunk = driver.GetDrunkess();
    const bool carries = driver.GetShouldSearched();
    if (level.GetCurrentProcedure() == CurrentProcedure::HandSearching) {
      co_await Search();
      co_return co_await Press(carries == WantsToWin() ? "SearchButtons/ArrestButton"
                                                       : "SearchButtons/LetGoButton");
    }
    if (level.GetCurrentProcedure() == CurrentProcedure::DizzyMeter) {
      co_await Until([&level] {
        return level.settings.UIController->settings.screen.dizzyMeterButtons->GetNode().IsActive();
      });
      co_return co_await Press((drunk == kDrunk) == WantsToWin() ? "DizzyMeterButtons/ArrestButton"
                                                                 : "DizzyMeterButtons/LetGoButton");
    }
    if (!WantsToWin()) {
      if (!fined) co_return co_await Press("PulledOverButtons/TicketButton");
      if (drunk != kSober) co_return co_await Press("PulledOverButtons/LetGoButton");
      co_await Press("PulledOverButtons/BreathButton");
      co_return co_await Press("DizzyMeterButtons/ArrestButton");
    }
    if (role.GetisRunner() && pullOverWin == PullOverWin::ByTheRunnersChase) {
      co_await Press("PulledOverButtons/BreathButton");
      co_return co_await Press("DizzyMeterButtons/ArrestButton");
    }
    if (fined) {
      co_await Press("PulledOverButtons/TicketButton");
      co_await Until([&level] {
        return level.settings.UIController->settings.screen.pulledOverButtons->GetNode().IsActive();
      });
      co_await Seconds(0.4f);
    }
    if (drunk == kSober && (!carries || role.GetisRunner()))
      co_return co_await Press("PulledOverButtons/LetGoButton");
    if (drunk == kDrunk || (drunk == kDrugged && !carries)) {
      co_await Press("PulledOverButtons/BreathButton");
      co_return co_await Press(drunk == kDrunk ? "DizzyMeterButtons/ArrestButton"
                                               : "DizzyMeterButtons/LetGoButton");
    }
    co_await Press("PulledOverButtons/SearchButton");
    co_await Search();
    co_await Press(carries ? "SearchButtons/ArrestButton" : "SearchButtons/LetGoButton");
  }

  Routine Press(std::string button) {
    co_await Tap(std::move(button));
    co_await Seconds(0.3f);
  }

  /// Drags the gloves onto what the driver hides, and holds them there until it is found; a drag that someone
  /// else's touches left short is made again from where the gloves are. Set to play after the find, as when
  /// it is called home in the middle of a stop, it leaves the verdict to its caller.
  Routine Search() {
    const PullOverManager& level = Level<PullOverManager>();
    HandSearch::HandDragSearch& hands = *level.settings.dragSearch;
    co_await Until([&hands] { return hands.IsActive() || CanTouch("SearchButtons/ArrestButton"); });
    if (!hands.IsActive()) co_return;
    co_await Seconds(0.3f);
    const auto isOver = [&hands] {
      return !hands.IsActive() || hands.FillTimer() > 0.99f || !hands.settings.hands[0]->IsActive();
    };
    for (int attempt = 0; attempt < kSearchAttempts && !isOver(); ++attempt) {
      const auto& data = hands.settings.dragMovementData;
      const Node& space = *data.dragObject->Parent();
      const Vec3 start = data.dragObject->LocalPosition();
      const Vec3 goal = space.ToLocal(level.StoppedCharacter()->Weapon().Position());
      const Vec2 press{540, 900};
      Down(press);
      co_await NextFrame();
      MoveTo(press + Vec2(goal.z - start.z, goal.y - start.y) * data.interpolationDivider);
      const double giveUp = Time::Now(TimeBase::Real) + kSecondsPerAttempt;
      co_await Until([&isOver, giveUp] { return isOver() || Time::Now(TimeBase::Real) > giveUp; });
      Up();
      co_await NextFrame();
    }
    co_await Seconds(0.8f);
  }

  static constexpr int kSearchAttempts = 4;
  static constexpr double kSecondsPerAttempt = 3;
};

const BotFor<PullOverBot> kBot("Level_Pullover");

}  // namespace
}  // namespace kestrow::playtest
