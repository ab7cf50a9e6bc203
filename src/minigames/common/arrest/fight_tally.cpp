#include "minigames/common/arrest/fight_tally.h"

#include <fmt/format.h>

#include "art/ui/kit.h"
#include "engine/frame/time.h"
#include "engine/text/emoji.h"
#include "minigames/common/arrest/arrest_stage.h"

namespace kestrow {
namespace {

/// Under the level's steps, where the fights leave the top of the view to the suspect's head.
constexpr float kTallyTop = -215;
constexpr float kHeartPitch = 82;
constexpr float kBarWidth = 250;
/// Round the hearts, and between them and the bar.
constexpr float kRim = 50, kGap = 50;

float PlateWidth(int hearts, bool withBar) {
  return 2 * kRim + kHeartPitch * float(hearts) + (withBar ? kGap + kBarWidth : 0);
}
/// Long enough to see the last blow land or the last heart go.
constexpr float kLingerSeconds = 1.2f;

}  // namespace

std::optional<float> FightTally::Progress() const {
  // Compared before either is read: a tool let go of with its screen is in no one's hand.
  if (!inHand_) return std::nullopt;
  if (inHand_.Get() == settings.baton.Get()) {
    return float(settings.baton->HitCount()) / float(settings.baton->settings.hitAim);
  }
  if (inHand_.Get() == settings.pepper.Get()) {
    return std::min(settings.pepper->HitCount() / settings.pepper->settings.hitAim, 1.0f);
  }
  return std::nullopt;
}

int FightTally::HeartsLeft() const {
  const ResisterHitManager& resister = *settings.resister;
  return std::max(resister.settings.totalHitCount - resister.HitCount(), 0);
}

void FightTally::OnUpdate() {
  for (const Handle<ArrestTool>& tool : settings.tools) {
    if (!tool->IsInitialized()) continue;
    if (inHand_.Get() != tool.Get()) heartsShown_ = -1;
    inHand_ = tool;
    lingers_ = kLingerSeconds;
  }
  lingers_ -= Time::Delta();
  if ((lingers_ > 0) != shown_) Show(!shown_);
  if (!shown_) return;
  ShowHearts();
  ShowProgress();
}

void FightTally::Show(bool shown) {
  shown_ = shown;
  if (shown) {
    kit::PopIn(*settings.plate);
  } else {
    kit::PopOut(*settings.plate);
    inHand_ = {};
  }
}

void FightTally::ShowHearts() {
  const int left = HeartsLeft();
  if (left == heartsShown_) return;
  for (int i = 0; i < std::ssize(settings.hearts); ++i) {
    Image& heart = *settings.hearts[i];
    const bool kept = i < left;
    heart.greyscale = kept ? 0 : 1;
    heart.color = kWhite.WithAlpha(kept ? 1 : 0.4f);
    // The one that the knife has just taken swells as it greys.
    if (heartsShown_ >= 0 && i == left) kit::Bump(heart.GetNode());
  }
  heartsShown_ = left;
}

void FightTally::ShowProgress() {
  const std::optional<float> share = Progress();
  settings.progress->SetActive(share.has_value());
  RectOf(*settings.plate).SetWidth(PlateWidth(static_cast<int>(settings.hearts.size()), share.has_value()));
  if (!share) return;
  settings.bar->SetValue(*share);
  settings.count->SetText(
      inHand_.Get() == settings.baton.Get()
          ? fmt::format("{}/{}", settings.baton->HitCount(), settings.baton->settings.hitAim)
          : fmt::format("{}%", int(*share * 100)));
}

FightTally& AddFightTally(Node& hud, const ArrestTools& tools) {
  Node& root = AddRect(hud, "FightTally", Stretched());
  auto& tally = root.Add<FightTally>();
  FightTally::Settings parts{.resister = tools.resister,
                             .baton = tools.baton,
                             .pepper = tools.pepper,
                             .tools = {Handle<ArrestTool>(tools.baton), Handle<ArrestTool>(tools.pepper),
                                       Handle<ArrestTool>(tools.tazer)}};

  // The plate is as wide as the hearts and, while the tool has a count, the bar; the hearts keep to its left.
  const int hearts = tools.resister.settings.totalHitCount;
  Node& plate = AddShape(root, "Plate", {anchor::kTop, {0, kTallyTop}, {PlateWidth(hearts, true), 110}},
                         {.fill = kit::kSmoke, .radius = 55})
                    .GetNode();
  parts.plate = plate;
  for (int i = 0; i < hearts; ++i) {
    parts.hearts.emplace_back(
        kit::AddIcon(plate, "Heart", {anchor::kLeft, {kRim + kHeartPitch * (float(i) + 0.5f), 0}, {72, 72}},
                     EmojiSprite("❤️")));
  }
  Node& progress = AddRect(plate, "Progress", {anchor::kRight, {-kRim - kBarWidth / 2, 0}, {kBarWidth, 80}});
  parts.progress = progress;
  const kit::BarParts bar =
      kit::AddBar(progress, "Bar", {anchor::kCenter, {0, 0}, {kBarWidth, 56}}, {.tone = kit::kGreen});
  parts.bar = bar.slider;
  parts.count = kit::AddText(progress, "Count", Stretched(), "", kit::Outlined(kit::kSmallText));
  plate.SetActive(false);
  tally.Configure(std::move(parts));
  return tally;
}

}  // namespace kestrow
