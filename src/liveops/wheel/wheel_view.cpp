/*
 * Builds the lucky wheel's rail button, its booth and the popup for the prize, and hands their
 * nodes to the components that run them. BuildLuckyWheel makes the panel and the controller on it;
 * the helpers then fill the controller's fields and tie the buttons' clicks to its methods. The
 * booth has to come before the payout, which reads the wheel's node from the controller. Later
 * siblings lie over earlier ones, so the order of building matters too.
 */
#include "liveops/wheel/wheel_view.h"

#include "art/effects/ui_effects.h"
#include "art/ui/kit.h"
#include "art/ui/rewarded_button.h"
#include "core/localization/localized_text.h"
#include "core/localization/shared_texts.h"
#include "liveops/wheel/spinner_controller.h"
#include "liveops/wheel/spinner_home_button.h"
#include "liveops/wheel/spinner_reward_popup.h"
#include "liveops/wheel/wheel_props.h"
#include "shell/flow/level_manager.h"
#include "shell/home/flyer_view.h"
#include "shell/home/home_slots.h"

namespace kestrow {
namespace {

using Controller = LuckySpinnerController;

constexpr int kTextTitle = 13200;
constexpr int kTextRailCaption = 13201;
constexpr int kTextSpin = 13202;
constexpr int kTextFree = 13203;
constexpr int kTextExtra = 13204;
constexpr int kTextCountdown = 13205;
constexpr int kTextWon = 13206;
constexpr int kTextMotto = 13207;

// The plinth takes its height from this as well: it stands at 90 - 550 = -460, which is 50 above
// the lower end of the wheel's stand at 90 - 600 = -510.
constexpr float kWheelY = 90;
// The two buttons sit at x -240 and 240, so at 440 wide they leave 40 between them.
constexpr float kButtonsY = -640;
const Vec2 kButtonSize{440, 180};
/// Long enough to see which segment has won.
constexpr float kRewardDelay = 0.6f;
constexpr float kDoubleTapSeconds = 0.35f;

/// Lets a button pulse only while it can be pressed.
class PulseWhileLive final : public Component {
 public:
  explicit PulseWhileLive(const kit::ButtonParts& parts)
      : button_(parts.button), pulse_(parts.plate->GetNode().Add<kit::PlayWhenShown>(kit::Pulse)) {}

 private:
  // Read afresh each frame, so the pulse follows the button whoever enables or disables it.
  void OnUpdate() override { pulse_->SetEnabled(button_->interactable); }

  Handle<Button> button_;
  Handle<Component> pulse_;
};

void BuildRailButton(HomeSlots& home) {
  RailButton& entry =
      AddRailButton(*home.rightRail, "WheelButton",
                    {.order = RailOrder::Wheel, .icon = LuckyWheelPicture(), .caption = kTextRailCaption});
  // Goes through LevelManager, as the wheel's panel does not exist yet when this button is built.
  entry.button->clicked.Add([] { LevelManager::CallLuckySpinnerPopup(true); });
  auto& gate = entry.GetNode().Add<LuckySpinnerMainButtonGate>();
  gate.entry = entry;
  // The gate is given this holder and the notification badge the node inside it, so that each has
  // a node of its own to act on.
  Node& badgeHolder = AddRect(entry.GetNode(), "BadgeHolder");
  entry.badge.node->SetParent(badgeHolder, Keep::LocalPose);
  gate.content = {badgeHolder, *entry.caption->GetNode().Parent()};
  gate.labelObject = entry.caption->GetNode();
  // Takes the caption's parent and placement, so the timer stands exactly where the caption does.
  gate.timerText = kit::AddText(*gate.labelObject->Parent(), "Timer", entry.caption->GetRect().GetPlacement(),
                                "", kit::Plain(32, palette::kGold));
  entry.GetNode().Add<LuckySpinnerNotificationBadge>().badgeObject = entry.badge.node;
}

/// The stand's foot bears a motto, which the countdown covers.
void BuildPlinth(Node& booth, Controller& controller) {
  const kit::PlateStyle style{.tone = kit::kBlue, .radius = 40, .gloss = false};
  Node& plinth =
      kit::AddPlate(booth, "Plinth", {.at = {0, kWheelY - 550}, .size = {800, 136}}, style).GetNode();
  kit::AddText(plinth, "Motto", kit::OnFace(style, 12), kTextMotto, kit::Outlined(36));
  Node& sign =
      AddShape(plinth, "Countdown", kit::OnFace(style, 5), {.fill = palette::kInk, .radius = 28}).GetNode();
  kit::AddIcon(sign, "Clock", {anchor::kLeft, {64, 0}, {76, 76}}, kit::Icon::Clock);
  Label& label =
      kit::AddText(sign, "Time", Stretched({126, 0, 20, 0}), "", kit::Plain(50, kWhite, TextAlign::Left));
  label.format.wrap = false;
  controller.countdownText = BindText(label, kTextCountdown);
  // The whole sign, clock icon included, so that hiding it bares the motto.
  controller.countdownContainer = sign;
}

void BuildButtons(Node& booth, Controller& controller) {
  const kit::ButtonParts spin =
      kit::AddButton(booth, "SpinButton", {.at = {-240, kButtonsY}, .size = kButtonSize},
                     {.text = kTextSpin, .caption = kTextFree});
  spin.node->Add<PulseWhileLive>(spin);
  spin.button->clicked.Add(controller, &Controller::OnSpinClicked);
  controller.spinButton = spin.button;

  const kit::ButtonParts extra = AddRewardedButton(
      booth, "AdSpinButton", {.at = {240, kButtonsY}, .size = kButtonSize}, kTextSpin, kTextExtra);
  extra.node->Add<kit::PlayWhenShown>(kit::PopIn);
  extra.button->clicked.Add(controller, &Controller::OnAdSpinClicked);
  controller.adSpinButton = extra.button;

  kit::AddCloseButton(booth, anchor::kCenter, {450, 740})
      .button->clicked.Add(controller, &Controller::OnCloseButtonEvent);
}

void BuildPrize(Node& card, LuckySpinnerRewardPopup& popup) {
  popup.slot = AddRect(card, "Prize", {anchor::kTop, {0, -230}});
  // The rays come first, so the icon, the twinkle and the texts lie over them.
  kit::AddSunburst(*popup.slot, {.size = {600, 600}}, palette::kGold);
  popup.icon = kit::AddIcon(*popup.slot, "Icon", {.size = {300, 300}});
  popup.icon->GetNode().Add<kit::PlayWhenShown>(kit::Pulse);
  AddUiEffect(*popup.slot, UiEffect::Twinkle, {}, EffectStart::OnEnable);
  popup.amountText = kit::AddText(*popup.slot, "Amount", {.at = {0, -190}, .size = {560, 150}}, "",
                                  kit::Outlined(kit::kBannerText, palette::kGold));
  popup.nameText = kit::AddText(*popup.slot, "Name", {.at = {0, -296}, .size = {600, 70}}, "",
                                kit::Plain(52, palette::kNavy));
}

/// The dimmer stops all touches at once, but the window bides its time.
Tween Reveal(Node& window) {
  // The scale is set to 0 as the sequence is made, so the window has no size through the wait.
  // After 0.6 s it grows for 0.3 s and is at full size 0.9 s after the start.
  return Sequence(window.SetLocalScale(0))
      .AppendInterval(kRewardDelay)
      .Append(tween::Scale(window, 1, 0.3f).SetEase(Ease::OutBack));
}

// The clear shade leaves the winning segment in view through Reveal's wait. The popup is returned
// switched off, with its button already tied to Close.
LuckySpinnerRewardPopup& BuildRewardPopup(Node& panel) {
  const kit::PopupParts parts = kit::AddPopup(panel, "WheelReward",
                                              {.title = kTextWon,
                                               .size = {960, 940},
                                               .at = {0, -300},
                                               .ribbon = kit::kGold,
                                               .closeName = "",
                                               .shade = kClear});
  // The entrance that comes with the window is switched off, so that only Reveal plays.
  parts.window->Require<kit::PlayWhenShown>().SetEnabled(false);
  parts.window->Add<kit::PlayWhenShown>(Reveal);
  AddUiEffect(*parts.node, UiEffect::Confetti, {.at = {0, 100}}, EffectStart::OnEnable);
  parts.window->SetSiblingIndex(parts.node->ChildCount() - 1);  // The confetti must not hide the amount.

  // Sits on the wheel's panel rather than on the node it is given as its own, so switching that
  // node off does not switch the component off with it.
  auto& popup = panel.Add<LuckySpinnerRewardPopup>();
  popup.panel = parts.node->SetActive(false);
  BuildPrize(*parts.page, popup);
  kit::AddButton(*parts.page, "OkButton", {anchor::kBottom, {0, 108}, {480, 156}},
                 {.tone = kit::kGreen, .text = kTextClaim, .pulse = true})
      .button->clicked.Add(popup, &LuckySpinnerRewardPopup::Close);
  return popup;
}

/// Claim lies over the extra spin and, once the booth has closed, over Play. The second half of a double tap
/// must reach neither.
void GuardAgainstDoubleTap(Node& layer, LuckySpinnerRewardPopup& popup) {
  // Hung in the layer and not in the wheel's panel: a guard in there would vanish with the booth,
  // just when Play has to be covered.
  Dimmer& guard = kit::AddDimmer(layer, kClear);
  guard.GetNode().SetActive(false);
  popup.OnClosed.Add(guard, [&guard] {
    guard.GetNode().SetActive(true);
    guard.After(kDoubleTapSeconds, [&guard] { guard.GetNode().SetActive(false); });
  });
}

void BuildBooth(Node& panel, Controller& controller) {
  kit::AddDimmer(panel, palette::kInk.WithAlpha(0.9f));
  Node& booth = AddRect(panel, "Booth", {});
  // The dimmer is the booth's sibling and not its child, so it stays still while the booth is
  // animated.
  controller.popupAnimateTarget = booth;
  kit::AddSunburst(booth, {.at = {0, kWheelY}, .size = {1600, 1600}}, palette::kPurple);
  kit::AddRibbon(booth, "Ribbon", {.at = {0, 720}, .size = {640, 150}}, kTextTitle);
  controller.wheel = AddLuckyWheel(booth, {0, kWheelY});
  BuildPlinth(booth, controller);
  BuildButtons(booth, controller);
}

}  // namespace

void BuildLuckyWheel(HomeSlots& home) {
  BuildRailButton(home);
  Node& panel = AddRect(*home.popupLayer, "LuckyWheel").SetActive(false);
  auto& controller = panel.Add<Controller>();
  home.RegisterPopup(PopupType::LuckySpinner, panel);
  BuildBooth(panel, controller);
  controller.rewardPopup = BuildRewardPopup(panel);
  controller.rewardPopup->OnClosed.Add(controller, &Controller::OnRewardPopupClosed);
  // Comes after the panel in the same layer, so the guard lies above the booth and its popup.
  GuardAgainstDoubleTap(*home.popupLayer, *controller.rewardPopup);
  // The pictures go by SpinnerRewardType, so a new type needs a picture as well as its place in
  // the pools.
  controller.spinnerData = {ReadSpinnerPools(Record::Load("liveops/wheel.json")), SpinnerRewardPictures()};
  // Flyers of its own, since the home page's keep the place and the amount of a level's rewards.
  controller.payout = {.mainPage = home.mainPage,
                       .goldUFO = AddFlyer(*home.flyerLayer, "WheelGold", home.gold),
                       .diamondUFO = AddFlyer(*home.flyerLayer, "WheelDiamonds", home.diamonds),
                       .source = controller.wheel->GetNode()};
}

}  // namespace kestrow
