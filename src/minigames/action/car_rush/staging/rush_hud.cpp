#include "minigames/action/car_rush/staging/rush_hud.h"

#include "engine/render/model_picture.h"
#include "engine/text/emoji.h"
#include "minigames/common/level_hud.h"
#include "minigames/common/road_cars.h"

namespace kestrow::RushLevel2 {
namespace {

constexpr int kTextTutorialInfo = 765, kTextTapToPlay = 8, kTextSwipe = 9, kTextCatching = 6;
/// Above the roof of the police car, which stands at the foot of the picture.
constexpr float kAheadOfTheCar = kButtonRow + 420;

/// The fleeing car from its left, nose to the flag at the bar's right end. Drawn only when first shown.
Sprite SidePicture(int index, const CarOptions& car) {
  return PictureOf("rush getaway " + std::to_string(index), [car](Node& root) { AddCar(root, car); },
                   {.width = 240, .height = 150, .yaw = -90, .pitch = 8, .margin = 0.03f});
}

void BuildFinishBar(Node& hud, UIManager::Settings& texts) {
  const auto bar = kit::AddBar(hud, "FinishBar", {anchor::kTop, {-20, -110}, {700, 56}}, {.tone = kit::kRed});
  kit::AddIcon(*bar.node, "Flag", {anchor::kRight, {40, 8}, {104, 104}}, EmojiSprite("🏁"));
  Image& getaway = kit::AddIcon(*bar.node, "Getaway", {.size = {136, 86}});
  bar.slider->knob = getaway.GetRect();
  texts.getaway = getaway;
  const std::vector<CarOptions> cars = LoadRoadCars();
  for (int i = 0; i < std::ssize(cars); ++i) texts.getawayPictures.push_back(SidePicture(i, cars[i]));
  texts.finishBar = bar.slider;
}

Node& BuildWaitPlay(Node& hud, UIManager::Settings& texts) {
  Node& prompt = AddRect(hud, "WaitPlay");
  // On the road ahead of the police car, where the hand and the words leave the car in view.
  texts.tapToPlay =
      kit::AddHint(prompt, "TapToPlay", kTextTapToPlay, anchor::kBottom, {0, kAheadOfTheCar}).label;
  kit::AddHand(prompt, {anchor::kBottom, {260, kAheadOfTheCar + 150}}, kit::HandMove::Tap);
  return prompt;
}

Node& BuildTutorial(Node& hud, UIManager::Settings& texts) {
  Node& tutorial = AddRect(hud, "Tutorial");
  // Over the road ahead, clear of the car and of the catching bar.
  texts.tutorialInfo = kit::AddHint(tutorial, "Hint", kTextTutorialInfo, anchor::kTop, {0, -250}).label;
  texts.swipe = &kit::AddText(tutorial, "Swipe", {anchor::kBottom, {0, kAheadOfTheCar + 420}, {800, 80}},
                              kTextSwipe, kit::Outlined(56));
  kit::AddHand(tutorial, {anchor::kBottom, {0, kAheadOfTheCar + 200}}, kit::HandMove::Scrub, {220, 0});
  return tutorial;
}

// Below the radio's bubble, which comes in at the top as the suspect is reached.
void BuildCatching(Node& hud, Chaser::Settings& chasing, UIManager::Settings& texts) {
  Node& panel = AddRect(hud, "Catching", {anchor::kTop, {0, -560}, {720, 170}});
  texts.catching = &kit::AddText(panel, "Words", {anchor::kTop, {0, 0}, {720, 80}}, kTextCatching,
                                 kit::Outlined(64, palette::kYellow));
  chasing.chaseBar =
      kit::AddBar(panel, "ChaseBar", {anchor::kBottom, {0, 10}, {560, 56}}, {.tone = kit::kGold}).slider;
  chasing.chasePanel = panel;
}

}  // namespace

void BuildHud(Node& root, RushGameManager::Settings& settings, Chaser::Settings& chasing,
              UIManager::Settings& texts) {
  Node& hud = AddLevelHud(root);
  BuildFinishBar(hud, texts);
  settings.waitPlay = BuildWaitPlay(hud, texts);
  settings.tutorial = BuildTutorial(hud, texts);
  BuildCatching(hud, chasing, texts);
}

}  // namespace kestrow::RushLevel2
