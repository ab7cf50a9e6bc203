/*
 * Plays the street patrol through the screen, either as well or as badly as it can. It walks until
 * the camera holds a suspect, answers whatever is offered until that check is over, repeats this
 * until the run begins, and then swipes its way through the chase. Choices are made from what can
 * be touched at that moment, which lets a test stop the bot and start another midway.
 */
#include "engine/frame/screen.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "minigames/border/street_patrol/cam_controller.h"
#include "minigames/border/street_patrol/char_controller.h"
#include "minigames/border/street_patrol/chase/char_cather_controller.h"
#include "minigames/border/street_patrol/chase/randomized_run_road_manager.h"
#include "minigames/border/street_patrol/street_cop_game_manager.h"
#include "minigames/border/street_patrol/street_cop_level_manager.h"
#include "minigames/border/street_patrol/street_cop_ui_manager.h"
#include "minigames/border/street_patrol/suspects/contraband_item_controller.h"
#include "minigames/border/street_patrol/suspects/npc_controller.h"
#include "minigames/border/street_patrol/suspects/npc_dialog_controller.h"
#include "playtest/bot.h"
#include "playtest/screen_reader.h"

namespace kestrow::playtest {
namespace {

using namespace CopPatrol;

const Vec2 kThumb{540, 700};
constexpr float kReadingSeconds = 0.6f;
constexpr float kGlanceSeconds = 0.1f;

/// To win, it hears everybody out, searches whom it can and dodges everything. At its worst it judges
/// everybody wrongly at a glance, declines the video and never swipes but to get the tutorial moving.
class StreetPatrolBot final : public Bot {
  Routine Play() override {
    // Fetched here and used by the other steps, so these three come before anything else.
    camera_ = Level<CamController>();
    cop_ = Level<CharController>();
    ui_ = Level<StreetCop_UIManager>();
    if (ui_->settings.underCoverButtonObject->IsActive()) co_await Tap("UndercoverButton");
    while (ui_->settings.handTutorialOBJ->IsActive()) co_await TapAt(kThumb);
    while (!cop_->IsOnRun()) {
      co_await Find();
      // Find returns once the camera has a current suspect, so there is one to hand over here.
      co_await Check(dynamic_cast<NpcController*>(camera_->GetCurrentNpc().Get()));
    }
    co_await Chase();
  }

  Vec2 OnScreen(Vec3 point) const { return camera_->settings.mCamera->WorldToScreen(point); }
  float Ahead(const Component& thing) const {
    // Measured along z, the way the officer goes: positive in front of him, negative once he has
    // passed.
    return thing.GetNode().Position().z - cop_->GetNode().Position().z;
  }

  const Component* NextSuspect() const {
    for (const auto& npc : Level<StreetCop_LevelManager>().LevelNpcs()) {
      // Takes the first match in the level's own order, not the nearest. Those passed, or with
      // their collider off, are skipped, and null means that nobody is left ahead.
      if (npc->GetNode().Require<Collider>().IsEnabled() && Ahead(*npc) > 0) return npc.Get();
    }
    return nullptr;
  }

  Routine Find() {
    Vec2 finger = kThumb;
    Down(finger);
    while (!camera_->GetCurrentNpc()) {
      if (const Component* next = NextSuspect()) {
        // Moves the finger by 6% of the miss on each frame, at most 14 on either axis: a miss of
        // 100 gives 6, one of 500 would give 30 and is held to 14. The finger stays within the
        // screen, and without a suspect ahead it rests where it is.
        const Vec2 miss = OnScreen(next->GetNode().Position() + kUp * 1.8f) -
                          OnScreen(camera_->settings.verticalTrackedObject->Position());
        MoveTo(finger =
                   glm::clamp(finger + glm::clamp(miss * 0.06f, -14.0f, 14.0f), Vec2(0), Screen::Size()));
      }
      co_await NextFrame();
    }
    Up();
  }

  /// Goes by what is on screen, so that it can take over at any point.
  Routine Check(Handle<NpcController> npc) {
    // The state is read anew on each pass, so a search, a reply or a verdict can come in whatever
    // order the suspect brings them.
    while (camera_->GetCurrentNpc() && !cop_->IsOnRun()) {
      if (camera_->IsSearching()) {
        co_await Search(npc->settings.myContraBands.front());
      } else if (const std::string button = NextChoice(*npc); !button.empty()) {
        co_await Choose(button);
      }
      co_await Seconds(kGlanceSeconds);
    }
  }

  /// Empty while there is nothing to choose.
  std::string NextChoice(const NpcController& npc) const {
    // True for a criminal when playing to win and for an innocent when playing to lose. One
    // comparison thus turns each verdict round.
    const bool arrests = npc.IsCriminal() == WantsToWin();
    if (CanTouch("ReplyButton0")) return Reply(arrests);
    const std::string verdict = arrests ? "ArrestButton" : "LetGoButton";
    // In order of preference. To win, talking comes before the verdict. To lose, the verdict
    // stands twice, so the talk button is never wished for.
    const std::string wishes[] = {WantsToWin() ? "WatchVideoButton" : "NoVideoButton",
                                  WantsToWin() ? "TalkButton" : verdict, verdict};
    const auto offered = std::ranges::find_if(wishes, CanTouch);
    return offered == std::end(wishes) ? "" : *offered;
  }

  std::string Reply(bool arrests) const {
    using enum DialogSelectionType;
    // A lower place is better, and a type not listed ranks last. To win with an innocent, LETGO
    // ranks 2 and SEARCH 0, so a search offered second gives button 1. A tie goes to button 0.
    const std::array liking{SEARCH, None, arrests ? ARREST : LETGO};
    const auto rank = [&liking](const SelectableDialog& choice) {
      return std::ranges::find(liking, choice.selectionType);
    };
    const auto choices = ui_->settings.dialogController->CurrentStep().selectableDialog;
    return rank(choices[1]) < rank(choices[0]) ? "ReplyButton1" : "ReplyButton0";
  }

  Routine Choose(std::string button) {
    co_await Seconds(kReadingSeconds);
    // Asked again because the button may have gone during the reading time.
    if (CanTouch(button)) co_await Tap(button);
  }

  Routine Search(Handle<ContrabandItemController> item) {
    co_await Seconds(kReadingSeconds);
    Vec2 finger = kThumb;
    Down(finger);
    while (camera_->IsSearching()) {
      // Adds 0.4% of the remaining gap on each frame, so a gap of 200 moves the finger by 0.8 and
      // the drag slows as the item comes near.
      MoveTo(finger += (OnScreen(item->GetNode().Position()) - OnScreen(camera_->SearchedPoint())) * 0.004f);
      co_await NextFrame();
    }
    Up();
  }

  Routine Chase() {
    // Skipped when the officer is already running, as when the bot takes over in mid-chase.
    // Obstacles behind him are passed over below for the same reason.
    if (!cop_->IsActive()) {
      co_await Until([] { return CanTouch("ChaseButton"); });
      co_await Choose("ChaseButton");
    }
    const bool isTutorial = cop_->settings.currentCharCatherController->IsTutorialActive();
    for (const Handle<DodgeItemController>& obstacle : Level<RandomizedRunRoadManager>().PlacedItems()) {
      if (Ahead(*obstacle) < 0) continue;
      if (isTutorial) {
        co_await Until([this] { return ui_->settings.dragTutorialHolder->IsActive(); });
        // Real time, because the tutorial slows the game to 0.015: 0.6 s on the slowed clock would
        // last 40 s.
        co_await RealSeconds(kReadingSeconds);
      } else {
        co_await Until([&] { return Ahead(*obstacle) < 4.6f; });
      }
      // Indexed by the value of SwiperDir, so the strokes must keep the order of that enum.
      const std::array<Vec2, 4> strokes{{{0, 300}, {0, -300}, {-300, 0}, {300, 0}}};
      const SwiperDir dir = WantsToWin() ? obstacle->ItemDir : SwiperDir::down;
      co_await Drag(kThumb, kThumb + strokes[static_cast<int>(dir)], 0.08f);
    }
  }

  Handle<CamController> camera_;
  Handle<CharController> cop_;
  Handle<StreetCop_UIManager> ui_;
};

// Nothing here refers to kBot by name. It ties the bot to this level, whose name is the string
// that the patrol tests launch.
const BotFor<StreetPatrolBot> kBot("Level_StreetPeople");

}  // namespace
}  // namespace kestrow::playtest
