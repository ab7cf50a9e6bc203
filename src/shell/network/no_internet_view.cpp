/*
 * Builds the "no internet" popup on its own canvas and hands it to an InternetChecker, which shows
 * and hides it from then on. The checker sits on the canvas rather than on the panel, so hiding
 * the panel does not switch off the polling.
 */
#include "shell/network/no_internet_view.h"

#include "art/ui/kit.h"
#include "shell/layers.h"

namespace kestrow {
namespace {

constexpr int kTextNoSignal = 10700;
constexpr int kTextCheckConnection = 10701;
constexpr int kTextRestart = 10702;

// Both animations start when the picture is shown, because the panel is still hidden after it is
// built.
void AddBrokenAerial(Node& page) {
  Node& disc = AddShape(page, "Disc", {anchor::kTop, {0, -200}, {300, 300}},
                        {.fill = palette::kMist, .radius = kFullyRound})
                   .GetNode();
  kit::AddIcon(disc, "Aerial", Stretched(48), EmojiSprite("📡"))
      .GetNode()
      .Add<kit::PlayWhenShown>(kit::Wiggle);
  Node& badge = kit::AddPlate(disc, "Badge", {.at = {110, -96}, .size = {110, 110}},
                              {.tone = kit::kRed, .radius = kFullyRound, .lip = 8})
                    .GetNode();
  kit::AddIcon(badge, "Cross", Stretched({22, 26, 22, 18}), kit::Icon::Cross);
  badge.Add<kit::PlayWhenShown>(kit::Pulse);
}

}  // namespace

InternetChecker& BuildInternetChecker(Scene& scene, float checkDuration) {
  Node& canvas = AddCanvas(scene, "Network", layers::kNoInternet);
  const kit::PopupParts popup =
      kit::AddPopup(canvas, "NoInternetPanel",
                    {.title = kTextNoSignal, .size = {880, 780}, .ribbon = kit::kRed, .closeName = ""});
  AddBrokenAerial(*popup.page);
  Label& advice = kit::AddText(*popup.page, "Advice", {anchor::kBottom, {0, 135}, {720, 200}},
                               kTextCheckConnection, kit::Plain(48));
  auto& checker = canvas.Add<InternetChecker>();
  checker.checkDuration = checkDuration;
  // Hidden until a poll finds no network or start-up fails.
  checker.NoInternetPanel = popup.node->SetActive(false);
  // After a failed start-up the panel no longer goes away, so the advice changes from checking the
  // connection to restarting.
  checker.startUpFailed.Add(advice, [&advice] { kit::Text(kTextRestart).ShowOn(advice); });
  return checker;
}

}  // namespace kestrow
