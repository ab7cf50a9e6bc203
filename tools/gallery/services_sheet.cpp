/*
 * Photographs what the local platform services put on the screen: ads, prompts and billboards. The
 * sheet's drawer initializes the ads, then runs three stages on one shared LocalServices, with a
 * ServiceViews object alive through all of them. Ad and prompt shots pass no scene builder, so
 * they open an empty scene and show what the services draw over it. What one stage leaves open
 * would carry into the next pictures, so each closes or answers what it opened.
 */
#include "app/service_views/service_views.h"
#include "art/sets/sets.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/static_merge.h"
#include "gallery/sheet.h"
#include "minigames/common/billboard.h"
#include "platform/local/local_services.h"
#include "platform/platform.h"
#include "services/ads/gadsme_ads_bootstrap.h"

namespace kestrow::gallery {
namespace {

void RunFrames(int count) {
  for (int i = 0; i < count; ++i) Engine::Current().Frame();
}

void Snap(Studio& studio, const std::string& caption, int width = 405, float afterSeconds = 0.9f) {
  studio.Screenshot(caption, {}, {.width = width, .height = 720, .afterSeconds = afterSeconds});
}

// Closes the ad of the previous call first, then gives the load ten frames before Show.
void ShowAd(LocalAdNetwork& ads, AdFormat format) {
  ads.CloseAd();
  ads.Load(format, "");
  RunFrames(10);
  ads.Show(format, "");
}

void DrawAds(Studio& studio, LocalAdNetwork& ads) {
  ShowAd(ads, AdFormat::Rewarded);
  Snap(studio, "Rewarded ad");
  // Still the ad of the shot before: 324 by 720 is 9:20, and its 3 seconds come on top of the time
  // already run.
  Snap(studio, "Paid, at 9:20", 324, 3);
  ShowAd(ads, AdFormat::Interstitial);
  Snap(studio, "Interstitial, at 3:4", 540);
  ads.CloseAd();
  ads.CreateBanner("", kClear, 320);
  ads.ShowBanner();
  ads.ShowDebugger();
  Snap(studio, "Debugger");
  ads.CloseDebugger();
  Snap(studio, "Banner");
  ads.DestroyBanner();
}

void DrawPrompts(Studio& studio, LocalServices& local) {
  local.notifications.RequestPermission(Notifications::kAlert, false, [] {});
  Snap(studio, "Notifications");
  local.notifications.AnswerPrompt(false);
  local.ads.ShowConsentForm([](const auto&) {});
  Snap(studio, "Consent");
  local.ads.AnswerConsentForm(true);
  local.ratePrompt.Request();
  Snap(studio, "Rating");
  local.ratePrompt.Answer(0);
  RunFrames(3);
}

void BuildStreet(Scene& scene) {
  sets::SetHaze(scene.AddRoot("Camera", {{2, 2.6f, -6}, {4, 8, 0}}).Add<Camera>(), 100);
  Node& set = scene.AddRoot("Set");
  sets::AddStreet(set, {.position = {0, 0, -26}}, {.furnished = false});
  AddBillboard(set, {.position = {5, 0, 8}, .euler = {0, 15, 0}});
  AddBillboard(set, {.position = {0, 0, 60}}, {.width = 9, .legs = 5});
  MergeStatic(set);
}

void DrawBillboards(Studio& studio, Billboards& billboards) {
  const Shot shot{.width = 405, .height = 720, .afterSeconds = 0.1f};
  billboards.Init();
  studio.Screenshot("Billboards", BuildStreet, shot);
  billboards.Terminate();
  studio.Screenshot(
      "With ads off",
      [](Scene& scene) {
        BuildStreet(scene);
        // Billboards are terminated by now, so the placements are switched off here, while the
        // scene is built and before its first frame.
        for (GadsmePlacement* placement : scene.Top().FindAll<GadsmePlacement>())
          placement->GetNode().SetActive(false);
      },
      shot);
}

const Sheet kSheet("services", [](Studio& studio) {
  LocalServices& local = *Platform::Current().local;
  const ServiceViews views(local);
  local.ads.Initialize();
  DrawAds(studio, local.ads);
  DrawPrompts(studio, local);
  DrawBillboards(studio, local.billboards);
});

}  // namespace
}  // namespace kestrow::gallery
