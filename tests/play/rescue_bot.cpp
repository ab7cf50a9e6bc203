#include "engine/render/camera.h"
#include "minigames/action/rescue/staging/rescue_scene.h"
#include "minigames/action/rescue/staging/rescue_wiring.h"
#include "playtest/bot.h"
#include "shell/flow/transition.h"

namespace kestrow::playtest {
namespace {

using namespace Rescue;

/// It declines the gun on offer, then holds the finger down and drags the cross hair onto the nearest
/// gunman's head, or the nearest standing target, letting go whenever a reload ends the touch. To lose it
/// fires one shot, which brings the gunmen out, and then stays ducked behind its cover, which takes every hit
/// in full.
class RescueBot final : public Bot {
  Routine Play() override {
    co_await While([] { return Transition::Instance()->onTransition; });
    const auto* offer = GetNode().GetScene().Top().Find<SwatGunPopup>(Among::All);
    if (offer && offer->GetNode().IsActive()) co_await Tap("NoThanksButton");
    const RescueLevelManager& level = Level<RescueLevelManager>();
    co_await Until([this] { return Level<RescueInputManager>().IsActive(); });
    if (!WantsToWin()) {
      co_await ShootOnceAndHide();
      co_return;
    }
    while (!level.HasEnded()) {
      if (!Level<RescueInputManager>().IsActive() || Level<ArmHandler>().IsReloading()) {
        Release();
        co_await NextFrame();
        continue;
      }
      Aim();
      co_await NextFrame();
    }
    Release();
  }

  Routine ShootOnceAndHide() {
    Press();
    co_await Until([this] { return Level<ArmHandler>().ActiveWeapon()->IsAmmoUsed(); });
    Release();
  }

  /// Where the cross hair should go: the head of the nearest gunman who still stands, or of a target.
  std::optional<Vec3> Target() const {
    std::optional<Vec3> nearest;
    const Vec3 eyes = Camera().GetNode().Position();
    const auto consider = [&](Vec3 point) {
      if (!nearest || Distance(point, eyes) < Distance(*nearest, eyes)) nearest = point;
    };
    for (const Handle<RescueEnemyBot>& bot : Level<RescueBotPool>().activeBots()) {
      if (!bot->IsDead()) consider(bot->settings.colliders.front()->GetNode().Position() + kUp * 0.15f);
    }
    if (const auto* tutorial = GetNode().GetScene().Top().Find<RescueTutorial>(Among::All)) {
      for (const Handle<RescueDummy>& dummy : tutorial->settings.dummies) {
        if (dummy->Health() > 0) consider(dummy->settings.pivot->Named("Body").Position());
      }
    }
    return nearest;
  }

  const kestrow::Camera& Camera() const { return *Level<PlayerRotator>().settings.cam; }

  void Aim() {
    const std::optional<Vec3> target = Target();
    if (!target) return;
    const PlayerRotator& rotator = Level<PlayerRotator>();
    const Vec2 crosshair(Camera().WorldToScreen(rotator.settings.lookatTarget->Position()));
    const Vec2 miss = Vec2(Camera().WorldToScreen(*target)) - crosshair;
    if (!pressing) Press();
    finger += miss * 0.08f;
    // A finger that nears the edge lifts and comes down again in the middle, as a thumb would.
    if (finger.x < 80 || finger.x > 1000 || finger.y < 200 || finger.y > 1720) return Release();
    MoveTo(finger);
  }

  void Press() {
    finger = {540, 800};
    Down(finger);
    pressing = true;
  }

  void Release() {
    if (std::exchange(pressing, false)) Up();
  }

  Vec2 finger;
  bool pressing = false;
};

const BotFor<RescueBot> kBot("RescueShooter");
const BotFor<RescueBot> kTutorialBot("RescueTutorial");

}  // namespace
}  // namespace kestrow::playtest
