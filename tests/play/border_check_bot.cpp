#include "engine/frame/screen.h"
#include "minigames/border/border_check/border_car_manager.h"
#include "minigames/border/border_check/border_check_controller.h"
#include "minigames/border/border_check/border_stage.h"
#include "minigames/border/border_check/border_ui.h"
#include "minigames/border/border_check/dog_rotater.h"
#include "minigames/border/border_check/koltuk_kesme.h"
#include "minigames/border/border_check/mal_manager.h"
#include "minigames/border/border_check/staging/border_scene.h"
#include "minigames/border/border_check/vites_acma.h"
#include "minigames/common/arrest/baton_manager.h"
#include "playtest/bot.h"

namespace kestrow::playtest {
namespace {

using namespace BorderCheck;

constexpr float kGlanceSeconds = 0.1f;

/// To win, it lets every clean car go, searches the suspect with a tool that reaches the hiding place (a free
/// one when it can), opens the place by the close-up's own gesture, collects, judges rightly and subdues a
/// knife with the baton. At its worst it first searches a clean car in vain, then judges the goods wrongly,
/// or, where the driver would fight, arrests him, takes the baton and never swings it.
class BorderCheckBot final : public Bot {
  Routine Play() override {
    while (true) {
      if (Ui().settings.suspectBtns->IsActive()) {
        co_await Tap("BatonButton");
      } else if (Ui().settings.batonManager->IsInitialized()) {
        co_await Swing();
      } else if (Ui().settings.endGamePanel->IsActive()) {
        co_await Judge();
      } else if (Cars().settings.bottomBtns->IsActive()) {
        co_await Tap(Searches() ? "SearchButton" : "Choice/LetGoButton");
      } else if (Cars().settings.searchToolsPanel->IsActive()) {
        co_await Tap(ToolButton());
      } else if (Walk().GetNode().IsActive() && Controller().IsGameReady() && !Walk().IsBarking() &&
                 !Cars().settings.nothingFoundObj->IsActive()) {
        co_await HoldWhile([this] {
          return Walk().GetNode().IsActive() && !Walk().IsBarking() &&
                 !Cars().settings.nothingFoundObj->IsActive();
        });
      } else if (Collector().settings.collectTutorial->IsActive()) {
        co_await TapAt(Screen::Size() / 2.0f);
      } else if (Stage() && Stage()->obj().IsActive()) {
        co_await Open(Handle(*Stage()));
      }
      co_await Seconds(kGlanceSeconds);
    }
  }

  BorderCheckController& Controller() const { return Level<BorderCheckController>(); }
  BorderCarManager& Cars() const { return Level<BorderCarManager>(); }
  BorderUI& Ui() const { return Level<BorderUI>(); }
  DogRotater& Walk() const { return Level<DogRotater>(); }
  MalManager& Collector() const { return Level<MalManager>(); }
  const FoundItem& Item() const { return Controller().checkStage().item; }
  BorderStage* Stage() const { return Controller().checkStage().stage.Get(); }
  bool Resists() const { return Item().isHarmful && Controller().SelectedResisterPattern(); }

  /// The suspect, and at its worst the first clean car too.
  bool Searches() const {
    if (Cars().IsThisCarSelected()) return true;
    return !WantsToWin() && Cars().PassingCarCount() == 0 && !searchedInVain_;
  }

  std::string ToolButton() {
    if (!Cars().IsThisCarSelected())
      return std::exchange(searchedInVain_, true) ? "SearchLetGoButton" : "MirrorButton";
    const std::vector<SearchTool>& tools = Controller().checkStage().searchTools;
    const auto has = [&](SearchTool tool) { return std::ranges::find(tools, tool) != tools.end(); };
    if (has(SearchTool::Flashlight)) return "TorchButton";
    if (has(SearchTool::SearchMirror)) return "MirrorButton";
    return "DetectorButton";
  }

  Routine HoldWhile(std::function<bool()> going) {
    Down(Screen::Size() / 2.0f);
    for (int frame = 0; going() && frame < 60 * 20; ++frame) co_await NextFrame();
    Up();
  }

  /// Each close-up by its own gesture: the seat is cut downwards and pulled open, the knob unscrewed
  /// leftwards, and the grinder and the crowbar held.
  Routine Open(Handle<BorderStage> stage) {
    const Vec2 middle = Screen::Size() / 2.0f;
    switch (stage->Section()) {
      case StageSection::Cikarma:
        if (dynamic_cast<const KoltukKesme*>(stage.Get())) {
          co_await Drag(middle + Vec2(0, 350), middle - Vec2(0, 350), 0.6f);
          co_return;
        }
        if (!stage->IsMechanicReady() && !dynamic_cast<const VitesAcma*>(stage.Get())) co_return;
        co_await HoldWhile([stage] { return stage && stage->Section() == StageSection::Cikarma; });
        break;
      case StageSection::Acma: co_await Drag(middle - Vec2(150, 0), middle - Vec2(450, 0), 0.5f); break;
      case StageSection::Dondurme: co_await Drag({1060, middle.y}, {20, middle.y}, 0.8f); break;
      default: break;
    }
  }

  Routine Judge() {
    const bool arrest = WantsToWin() ? Item().isHarmful : (Resists() || !Item().isHarmful);
    co_await Tap(arrest ? "VerdictButtons/ArrestButton" : "VerdictButtons/LetGoButton");
  }

  /// Held down, the baton's swing lands a blow each time round, and the knife waits.
  Routine Swing() {
    if (!WantsToWin()) co_return;
    const Vec2 middle = Screen::Size() / 2.0f;
    Down(middle);
    for (float x = 0; Ui().settings.batonManager->IsInitialized(); x += 0.5f) {
      MoveTo(middle + Vec2(std::sin(x) * 60, 0));
      co_await NextFrame();
    }
    Up();
  }

  bool searchedInVain_ = false;
};

const BotFor<BorderCheckBot> kBot(kBorderCheckScene);

}  // namespace
}  // namespace kestrow::playtest
