#include "minigames/action/heli/staging/heli_hud.h"

#include <optional>
#include <utility>

#include "engine/text/emoji.h"
#include "minigames/common/level_hud.h"

namespace kestrow::HelicopterLevel {
namespace {

constexpr int kTextHoldTheCircle = 28000;
constexpr int kTextInSight = 28001;

void BuildProgress(Node& hud, HelicopterUIManager::Settings& progress) {
  const auto bar = kit::AddBar(hud, "Progress", {anchor::kTop, {0, -100}, {720, 56}}, {.tone = kit::kGold});
  kit::AddIcon(*bar.node, "Roadblock", {anchor::kRight, {30, 6}, {104, 104}}, EmojiSprite("🚧"));
  bar.slider->knob = kit::AddIcon(*bar.node, "Suspect", {.size = {96, 96}}, EmojiSprite("🚗")).GetRect();
  progress.finishProcess = bar.node;
  progress.fillBar = bar.slider;
}

/// The catch bar's smoked plate, like the other levels' counters, so that it reads as the game's own panel
/// over the busy street: round the words and the bar while either line of words shows, and round the bar
/// alone once the rules have put both away, where it stood as an empty box above the count.
class CatchPlate final : public Component {
 public:
  CatchPlate(Node& chase, Node& caught) : chase_(chase), caught_(caught) {}

 private:
  void OnLateUpdate() override {
    const bool words = chase_->IsActiveSelf() || caught_->IsActiveSelf();
    if (std::exchange(words_, words) == words) return;
    RectOf(GetNode()).Place(words ? Stretched(-18) : Stretched({-18, -18, -18, 58}));
  }

  Handle<Node> chase_, caught_;
  std::optional<bool> words_;
};

Node& BuildCatchBar(Node& hud, HelicopterCatcher::Settings& catcher) {
  Node& panel = AddRect(hud, "CatchBar", {anchor::kTop, {0, -kCatchBarDown}, {760, 150}});
  Node& backing = AddShape(panel, "Backing", Stretched(-18), {.fill = kit::kSmoke, .radius = 56}).GetNode();
  Node& chase = AddRect(panel, "Chase", {anchor::kTop, {0, 0}, {760, 64}});
  kit::AddText(chase, "Words", Stretched(), kTextHoldTheCircle, kit::Outlined(50));
  Node& caught = AddRect(panel, "Catch", {anchor::kTop, {0, 0}, {760, 64}});
  kit::AddText(caught, "Words", Stretched(), kTextInSight, kit::Outlined(54));
  const auto bar = kit::AddBar(panel, "Fill", {anchor::kBottom, {0, 10}, {640, 64}},
                               {.tone = kit::kGreen, .text = "0/100"});
  kit::AddIcon(*bar.node, "Sight", {anchor::kLeft, {-40, 4}, {110, 110}}, EmojiSprite("🎯"));
  backing.Add<CatchPlate>(chase, caught);
  catcher.chaseUI = chase;
  catcher.catchUI = caught;
  catcher.value = bar.label;
  catcher.fillbar = bar.slider;
  return panel;
}

}  // namespace

HeliHud BuildHud(Node& root, HelicopterCatcher::Settings& catcher, HelicopterUIManager::Settings& progress) {
  Node& hud = AddLevelHud(root);
  BuildProgress(hud, progress);
  Node& catchBar = BuildCatchBar(hud, catcher);
  Node& tutorial = AddRect(hud, "Tutorial");
  const kit::SpeechParts hint = kit::AddHint(tutorial, "Hint", "", anchor::kBottom, {0, kButtonRow});
  kit::AddHand(tutorial, {anchor::kBottom, {0, kButtonRow + 300}}, kit::HandMove::Scrub);
  return {.tutorial = &tutorial, .tutorialText = hint.label.Get(), .catchBar = &catchBar};
}

}  // namespace kestrow::HelicopterLevel
