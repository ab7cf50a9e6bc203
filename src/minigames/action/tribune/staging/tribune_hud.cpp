/*
 * Builds the level's HUD and the banner in the stand, and hooks them to the controller's events.
 * The labels, the flag picture and the clock's colours go into the `settings` passed by reference,
 * so both builders have to run before the scene moves those settings into the controller. From
 * then on the controller writes the texts, while the listeners added here play the bumps and the
 * beep and show or hide the hint, the hand and the verdict.
 */
#include "minigames/action/tribune/staging/tribune_hud.h"

#include "core/persistence/side_models.h"
#include "core/util/sound/sound_manager.h"
#include "engine/render/camera.h"
#include "minigames/action/tribune/staging/tribune_cast.h"
#include "minigames/common/level_hud.h"

namespace kestrow::tribune {
namespace {

constexpr int kTextHint = 18000;
constexpr int kTextWon = 18001;
constexpr int kTextLost = 18002;

Node& AddCapsule(Node& hud, std::string name, const Placement& placement) {
  return AddShape(hud, std::move(name), placement, kit::Capsule(palette::kNavy)).GetNode();
}

// Returns the picture rather than the disc under it, because the banner keeps it as the flag,
// whose sprite and colour change later.
Image& AddRoundel(Node& parent, std::string name, const Placement& placement, Sprite picture) {
  return kit::AddIcon(AddShape(parent, std::move(name), placement, kit::Capsule(palette::kMist)).GetNode(),
                      "Picture", Stretched(16), std::move(picture));
}

// The label starts empty and is filled by the controller's `ShowTimer`, in the two colours set
// here in place of the defaults of `Settings`.
void AddClock(Node& hud, TribuneCleanupController& level, TribuneCleanupController::Settings& settings) {
  Node& clock = AddCapsule(hud, "Clock", {anchor::kTop, {-120, -100}, {330, 104}});
  kit::AddIcon(clock, "Icon", {anchor::kLeft, {36, 2}, {116, 116}}, kit::Icon::Clock);
  settings.timerText = kit::AddText(clock, "Timer", Stretched({96, 8, 24, 4}), "", kit::Outlined(66));
  settings.timerNormalColor = palette::kGreen;
  settings.timerWarnColor = palette::kCoral;
  level.warningTick.Add(clock, [&clock] {
    kit::Bump(clock);
    SoundManager::Play(WhichSound::Beep);
  });
}

void AddCount(Node& hud, TribuneCleanupController& level, TribuneCleanupController::Settings& settings,
              const Jersey& wanted) {
  Node& count = AddCapsule(hud, "Count", {anchor::kTopRight, {-210, -100}, {350, 104}});
  // The count is split over two labels, the first aligned right and the second left, so both grow
  // away from the gap between them: "3" and "/12" read as 3/12.
  AddRoundel(count, "Wanted", {anchor::kLeft, {36, 0}, {160, 160}}, JerseyPicture(wanted));
  settings.caughtText = kit::AddText(count, "Caught", {anchor::kRight, {-180, -2}, {104, 90}}, "",
                                     kit::Outlined(72, palette::kGold, TextAlign::Right));
  settings.caughtTotalText = kit::AddText(count, "Total", {anchor::kRight, {-70, -6}, {110, 80}}, "",
                                          kit::Outlined(52, kWhite, TextAlign::Left));
  // The controller updates the labels before it fires this, so the capsule bumps with the new
  // number in it.
  level.fanCaught.Add(count, [&count](TribuneFan&) { kit::Bump(count); });
}

void AddHint(Node& hud, TribuneCleanupController& level, const Jersey& wanted) {
  const auto bubble = kit::AddSpeechBubble(hud, "Hint", {.at = {75, -725}, .size = {790, 150}},
                                           {.text = kTextHint, .tail = kit::TailSide::Left});
  // The wide inset on the right keeps the words clear of the roundel, which is 176 wide and sits
  // at that end.
  bubble.label->GetRect().Place(Stretched({30, 12, 180, 12}));
  AddRoundel(*bubble.node, "Wanted", {anchor::kRight, {-76, 0}, {176, 176}}, JerseyPicture(wanted));
  // The first press starts the clock and so dismisses the hint, after a delay of 1. The capture
  // copies `bubble.node`, since `bubble` itself is a local that is gone by the time the event
  // fires.
  level.timerStarted.Add(*bubble.node, [node = bubble.node] { kit::PopOut(*node).SetDelay(1); });
}

/// From the middle of the screen to the shirt of the intruder who is nearest to it.
Vec2 CentralIntruder(const TribuneCleanupController& level) {
  // Reads the level's own `settings`, which are filled only by `Configure`, so this can't be
  // called while the HUD is being built.
  const Camera& camera = *level.settings.inputHandler->levelCamera;
  // Starts farther out than any point on the screen: at 1080 by 1920 a corner is about 1101 from
  // the middle, and this is about 2203. With no intruder in the stand it is also the result.
  Vec2 nearest = camera.ScreenRect().Size();
  for (const Handle<TribuneFan>& fan : level.settings.crowdSpawner->Fans()) {
    const Vec2 at = HudPointOf(camera, fan->GetNode().Position() + kUp * 0.5f);
    if (fan->IsWanted() && Length(at) < Length(nearest)) nearest = at;
  }
  return nearest;
}

/// In the first mission a hand shows an intruder, until any has been caught.
void AddFirstPointer(Node& hud, TribuneCleanupController& level) {
  Node& hand = kit::AddHand(hud).GetNode();
  // Placed on `started` because the fans have no seats before that.
  level.started.Add(hand, [&hand, &level] { RectOf(hand).SetAnchoredPosition(CentralIntruder(level)); });
  level.fanCaught.Add(hand, [&hand](TribuneFan&) { hand.SetActive(false); });
  // Time can run out without a single catch, and then nothing else would take the hand away.
  level.Completed().Add(hand, [&hand](bool) { hand.SetActive(false); });
}

void ShowVerdict(Node& hud, bool isSuccess) {
  ShowVerdictRibbon(hud, {.at = {75, -715}, .size = {680, 140}}, isSuccess, isSuccess ? kTextWon : kTextLost);
}

}  // namespace

void BuildHud(Node& root, TribuneCleanupController& level, TribuneCleanupController::Settings& settings,
              const Jersey& wanted) {
  Node& hud = AddLevelHud(root);
  AddClock(hud, level, settings);
  AddCount(hud, level, settings, wanted);
  AddHint(hud, level, wanted);
  // Read once, as the HUD is built: a later change of the index neither adds nor removes the hand.
  if (TribuneUIDataModel::TribuneCurrentMissionIndex == 0) AddFirstPointer(hud, level);
  level.Completed().Add(hud, [&hud](bool isSuccess) { ShowVerdict(hud, isSuccess); });
}

void BuildBanner(Node& root, TribuneCleanupController::Settings& settings, Vec3 place, const Jersey& club) {
  constexpr float kUnitsPerMetre = 130;
  // Laid out in canvas units and scaled down: 760 by 116 at 1/130 is about 5.85 by 0.89 in the
  // world. The tilt of 20 degrees matches the pitch of the level's camera, so the cloth faces the
  // lens.
  Node& banner = AddWorldCanvas(root, "Banner", {760, 116}, {place, {20, 0, 0}, Vec3(1 / kUnitsPerMetre)});
  AddShape(banner, "Cloth", Stretched(),
           {.fill = club.shirt, .radius = 22, .outline = 9, .outlineColor = club.band});
  // The star stays in place when the combo brings no sprite of its own; the controller then only
  // tints it.
  settings.flagImage =
      AddRoundel(banner, "Flag", {anchor::kLeft, {56, 0}, {144, 144}}, kit::IconSprite(kit::Icon::Star));
  settings.sectionBannerText =
      kit::AddText(banner, "Club", Stretched({146, 14, 30, 10}), "", kit::Outlined(62));
  settings.sectionBannerText->format.wrap = false;
}

}  // namespace kestrow::tribune
