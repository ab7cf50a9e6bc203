/*
 * Polls the local services at the start of each frame and makes the screen match them. A table, in
 * order of urgency, says which system screen is due; that one is opened as an overlay scene, whose
 * host closes it when it is no longer the first due. The banner is spawned and destroyed to follow
 * its visibility, and blank billboards get posters. The views never tell each other anything: the
 * buttons change a service, and the next check sees it.
 */
#include "app/service_views/service_views.h"

#include "app/service_views/ad_card.h"
#include "app/service_views/ad_debugger.h"
#include "app/service_views/banner.h"
#include "app/service_views/poster.h"
#include "app/service_views/prompts.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "platform/local/local_services.h"

namespace kestrow {
namespace {

/// Something that takes over the screen and suspends the game.
struct SystemScreen {
  const char* name;
  // Plain function pointers, which lambdas without captures convert to, let the whole table be
  // constexpr.
  bool (*isDue)(const LocalServices&);
  /// Gives the button that turns it down.
  Button& (*build)(Node& canvas, LocalServices&);
};

/// One shows at a time: the first that is due.
constexpr SystemScreen kSystemScreens[] = {
    {"AdCard", [](const LocalServices& s) { return s.ads.OnScreen().has_value(); },
     [](Node& canvas, LocalServices& s) -> Button& { return BuildAdCard(canvas, s.ads); }},
    {"ConsentForm", [](const LocalServices& s) { return s.ads.IsConsentFormOpen(); },
     [](Node& canvas, LocalServices& s) -> Button& { return BuildConsentForm(canvas, s.ads); }},
    {"PermissionPrompt", [](const LocalServices& s) { return s.notifications.IsPrompting(); },
     [](Node& canvas, LocalServices& s) -> Button& {
       return BuildPermissionPrompt(canvas, s.notifications);
     }},
    {"RatePrompt", [](const LocalServices& s) { return s.ratePrompt.IsShowing(); },
     [](Node& canvas, LocalServices& s) -> Button& { return BuildRatePrompt(canvas, s.ratePrompt); }},
    {"AdDebugger", [](const LocalServices& s) { return s.ads.IsDebuggerOpen(); },
     [](Node& canvas, LocalServices& s) -> Button& { return BuildAdDebugger(canvas, s.ads); }},
};

const SystemScreen* FirstDue(const LocalServices& services) {
  const auto due =
      std::ranges::find_if(kSystemScreens, [&](const auto& each) { return each.isDue(services); });
  // The result points into the static table, so it stays valid and two results can be compared by
  // address.
  return due == std::end(kSystemScreens) ? nullptr : due;
}

/// Gives the Back key to the screen, and takes the screen down once it is answered or a more urgent one is
/// due.
class SystemScreenHost final : public Component {
 public:
  Handle<Button> dismiss;
  std::function<bool()> isDue;

 private:
  void OnUpdate() override {
    // The Back key goes first and isDue is asked again below, because the click may have answered
    // the screen, which then closes in the same update.
    if (isDue() && Keyboard::WentDown(Key::Back)) dismiss->clicked.Fire();
    if (!isDue()) Scenes::Unload(GetNode().GetScene());
  }
};

}  // namespace

ServiceViews::ServiceViews(LocalServices& services) : services_(services) {
  Event<>& frameStarted = Engine::Current().frameStarted;
  frameStarted.Add(*this, &ServiceViews::ShowSystemScreen);
  frameStarted.Add(*this, &ServiceViews::ShowBanner);
  frameStarted.Add(*this, &ServiceViews::PastePosters);
}

void ServiceViews::ShowSystemScreen() {
  const SystemScreen* screen = FirstDue(services_);
  // A more urgent screen has to wait here until the open one's host has unloaded it. The one that
  // gave way is built afresh later if it is still due.
  if (systemScreen_ || !screen) return;
  const auto build = [&](Scene& scene) {
    Node& canvas = AddCanvas(scene, screen->name);
    auto& host = canvas.Add<SystemScreenHost>();
    host.dismiss = screen->build(canvas, services_);
    // Runs long after this function has returned, so it copies the table pointer and refers to the
    // services themselves, not to anything local.
    host.isDue = [screen, &services = services_] { return FirstDue(services) == screen; };
  };
  systemScreen_ = Scenes::Open(screen->name, build, SceneKind::Overlay);
}

void ServiceViews::ShowBanner() {
  const bool visible = services_.ads.IsBannerVisible();
  // Nothing resets the handle: the code relies on it testing false once its node is gone. A banner
  // lost with its scene is likewise spawned again while it should be visible.
  if (banner_ && !visible) banner_->DestroyNow();
  if (banner_ || !visible) return;
  banner_ = Scenes::All().front()->Spawn("Banner", [&](Node& root) { BuildBanner(root, services_.ads); });
}

void ServiceViews::PastePosters() {
  for (const Handle<MeshRenderer>& surface : services_.billboards.TakeBlankPlacements())
    PastePoster(*surface);
}

}  // namespace kestrow
