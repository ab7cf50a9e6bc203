#include "engine/frame/screen.h"
#include "engine/physics/collider.h"
#include "minigames/airport/body_scanner/xray_kabin_controller.h"
#include "minigames/airport/body_scanner/xray_kabin_hand_search.h"
#include "minigames/airport/body_scanner/xray_kabin_men_manager.h"
#include "minigames/airport/body_scanner/xray_kabin_ui.h"
#include "play/arrest_tools_bot.h"

namespace kestrow::playtest {
namespace {

using namespace XrayKabin;

constexpr float kGlanceSeconds = 0.1f;

/// To win, it searches everyone who carries something, arrests whoever carries harm and subdues a knife
/// with the baton. At its worst it judges everyone wrongly, but arrests a passenger who will fight, and then
/// takes the baton and never swings it.
class BodyScannerBot final : public ArrestToolsBot {
  Routine Play() override {
    while (true) {
      if (Ui().settings.screen.suspectBtns->IsActive()) {
        co_await Tap("BatonButton");
      } else if (Ui().settings.batonManager->IsInitialized()) {
        co_await Swing(Ui().settings.batonManager);
      } else if (Ui().settings.screen.ilkKararBtns->IsActive()) {
        co_await FirstDecision();
      } else if (Men().settings.eller->IsActive() && Men().settings.ellerSearch->IsActive()) {
        co_await Search();
      } else if (Ui().settings.screen.endGamePanel->IsActive()) {
        co_await Tap(Harmful() == WantsToWin() ? "FoundPanel/ArrestButton" : "FoundPanel/LetGoButton");
      }
      co_await Seconds(kGlanceSeconds);
    }
  }

  XrayKabinUI& Ui() const { return Level<XrayKabinUI>(); }
  XrayKabinMenManager& Men() const { return Level<XrayKabinMenManager>(); }
  bool Harmful() const { return Level<XrayKabinController>().hasHarmful(); }
  bool Resists() const { return Harmful() && Level<XrayKabinController>().SelectedResisterPattern(); }

  Routine FirstDecision() {
    if (WantsToWin() && Men().TotalFoundItemCount() > 0) co_return co_await Tap("SearchButton");
    const bool arrest = WantsToWin() ? false : !Harmful() || Resists();
    co_await Tap(arrest ? "FirstDecision/ArrestButton" : "FirstDecision/LetGoButton");
  }

  Routine Glide(Vec2 from, Vec2 to, int frames) {
    for (int step = 1; step <= frames; ++step) {
      MoveTo(from + (to - from) * (static_cast<float>(step) / frames));
      co_await NextFrame();
    }
  }

  /// Drags the hands onto each hidden item in turn and rests there until it is found.
  Routine Search() {
    HandSearch::XrayKabinHandSearch& hands = *Men().settings.ellerSearch;
    Node& space = *hands.GetNode().Parent();
    for (const Handle<XrayKabinCollider>& place : Men().settings.itemColliders) {
      if (!place->GetNode().IsActive() || !hands.IsActive()) continue;
      const Vec3 target = space.ToLocal(place->GetNode().Position());
      const Vec3 from = hands.GetNode().LocalPosition();
      const Vec2 start = Screen::Size() / 2.0f;
      const Vec2 travel = Vec2(target - from) * hands.settings.dragMovementData.interpolationDivider;
      // The bar fills only for an item that the hands come onto with the finger down, so a search that
      // starts on one moves off it and back.
      const Vec2 aside{0, (target.y > HandSearch::XrayKabinHandSearch::kStartAt.y - 0.3f ? -0.35f : 0.35f) *
                              hands.settings.dragMovementData.interpolationDivider};
      Down(start);
      co_await Glide(start, start + travel, 20);
      for (int frame = 0; !hands.IsDetected() && frame < 12; ++frame) co_await NextFrame();
      if (!hands.IsDetected()) {
        co_await Glide(start + travel, start + travel + aside, 10);
        co_await Glide(start + travel + aside, start + travel, 10);
      }
      while (place->GetNode().IsActive() && hands.IsActive()) co_await NextFrame();
      Up();
      co_await NextFrame();
    }
  }
};

const BotFor<BodyScannerBot> kBot("Level_XrayBody");

}  // namespace
}  // namespace kestrow::playtest
