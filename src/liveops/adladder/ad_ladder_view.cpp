/*
 * Builds the ladder's part of the home page in code: the service, the hidden popup with its
 * balances, path and cards, and the button that opens it. The builders work from the outside in,
 * and each hands the handles of what it creates to the component that will drive them. Nodes are
 * added from back to front, so the order of the calls decides what covers what. The service is
 * made first, because the panel, the cards and the balance strip all need it.
 */
#include "liveops/adladder/ad_ladder_view.h"

#include "art/effects/ui_effects.h"
#include "art/ui/kit.h"
#include "liveops/adladder/ad_ladder_icons.h"
#include "liveops/adladder/ad_ladder_ui_controller.h"
#include "shell/flow/game_manager.h"
#include "shell/flow/level_manager.h"
#include "shell/home/home_slots.h"

namespace kestrow {
namespace {

constexpr int kTextTitle = 13400;
constexpr int kTextRailCaption = 13401;
constexpr int kTextFree = 13402;
constexpr int kTextWatch = 12710;  ///< A step that an ad pays is not free.
constexpr int kTextHint = 13403;

constexpr int kSlotCount = 6;
const Vec2 kCardSize{372, 350};
const Vec2 kSlotPitch{468, 410};
constexpr float kCardRadius = 40;
// Rounder than this, the corner would not follow the card's own: 40 less 12 gives 28 for a window
// set 14 in from the edge.
constexpr float kWindowRadius = kCardRadius - 12;
/// The part of a card above its button.
const Placement kPrizeWindow = Stretched({14, 130, 14, 14});
const Vec2 kPrizeAt{0, 56};
constexpr kit::Tone kSunny{Rgb(0xffe9a8), Rgb(0xf2c24e)};

/// The path snakes down the page: right, down, left, down, right.
Vec2 SlotAt(int index) {
  // Odd rows run backwards, which makes the path snake. Index 2 is row 1, column 1, and lands at
  // (234, 0), straight below index 1 at (234, 410); index 3 then goes left to (-234, 0).
  const int row = index / 2, column = row % 2 == 0 ? index % 2 : 1 - index % 2;
  return kSlotPitch * Vec2(column - 0.5f, 1 - row);
}

// Draws one strip and one arrow for each pair of neighbouring slots, so five of each for six
// slots.
void BuildPath(Node& trail) {
  for (int i = 1; i < kSlotCount; ++i) {
    const Vec2 from = SlotAt(i - 1), step = SlotAt(i) - from, middle = from + step / 2.0f;
    // A step left or down is negative, hence the abs. A sideways step gives a strip of 552 by 84
    // and a downward one 84 by 494; the radius of 42 is half the width, so the ends are round.
    AddShape(trail, "Path", {.at = middle, .size = glm::abs(step) + 84.0f},
             {.fill = palette::kLilac, .radius = 42});
    Image& arrow = kit::AddIcon(trail, "Arrow", {.at = middle, .size = {58, 58}}, kit::Icon::Chevron);
    // The angle is 0 for a step to the right, -90 for one down and 180 for one to the left.
    arrow.GetNode().SetLocalEuler({0, 0, std::atan2(step.y, step.x) * kRadToDeg});
  }
}

// The count is a child of the picture, so moving, scaling or hiding the returned node takes both
// along. The text size follows the side, to suit the small icons of the bubble and the larger ones
// of the chips alike.
AdLadderRewardIcon AddRewardIcon(Node& parent, float side) {
  Image& icon = kit::AddIcon(parent, "Reward", {.size = Vec2(side)});
  Label& count = kit::AddText(icon.GetNode(), "Count", {anchor::kBottom, {0, 0}, {150, 56}}, "",
                              kit::Outlined(side * 0.44f));
  return {icon.GetNode(), icon, count};
}

// Serves as the card's chipTemplate, so it has to set up everything that
// ClaimedRewardDisplayElement::Setup uses: the group that it fades and the icon that it moves.
void BuildChip(Node& node) {
  node.Add<RectTransform>();
  auto& chip = node.Add<ClaimedRewardDisplayElement>();
  chip.contentCanvasGroup = node.Add<Group>();
  chip.icon = AddRewardIcon(node, 120);
}

AdLadderRewardBubble& BuildBubble(Node& card) {
  // The clip stays in place over the prize while the content inside it slides, so the list is cut
  // off at the window's edge and never runs over the button.
  Node& node = AddElement<RectClip>(card, "Bubble", kPrizeWindow, kWindowRadius).GetNode();
  Node& content =
      AddShape(node, "Content", Stretched(), {.fill = palette::kNavy, .radius = kWindowRadius}).GetNode();
  // The bubble starts inactive; its Show turns the node on.
  auto& bubble = node.SetActive(false).Add<AdLadderRewardBubble>();
  bubble.contentRect = RectOf(content);
  // Down by the window's full height, the content lies wholly outside the clip.
  bubble.hiddenY = -RectOf(node).Size().y;
  bubble.spacing = {160, 96};
  // The number of icons made here is the most that the bubble can list, as Show leaves out further
  // components.
  for (int i = 0; i < 4; ++i) bubble.rewardIcons.push_back(AddRewardIcon(content, 88));
  return bubble;
}

void BuildCardBack(Node& node, AdLadderRewardItem& card) {
  const kit::PlateStyle style{
      .tone = kit::kMist, .radius = kCardRadius, .outline = 5, .lip = 12, .gloss = false};
  kit::AddPlate(node, "Back", Stretched(), style);
  // The head's plate has the same shape as the plain one and covers it, so switching this one
  // node, rays included, changes the look of the whole card.
  kit::PlateStyle head = style;
  head.tone = kSunny;
  card.headDecoration = kit::AddPlate(node, "Head", Stretched(), head).GetNode();
  kit::AddSunburst(AddElement<RectClip>(*card.headDecoration, "Rays", kPrizeWindow, kWindowRadius).GetNode(),
                   {.size = {420, 420}}, palette::kSnow);
}

/// A window in the card, so that a vault still shows as one at the head.
Node& BuildVault(Node& card) {
  const BoxStyle velvet{.fill = palette::kPurple, .fillBottom = palette::kLilac, .radius = kWindowRadius};
  Node& vault = AddShape(card, "Vault", kPrizeWindow, velvet).GetNode();
  AddUiEffect(vault, UiEffect::Twinkle, {}, EffectStart::OnEnable).GetNode().SetLocalScale(0.6f);
  return vault;
}

void BuildPrize(Node& node, AdLadderRewardItem& card) {
  card.rewardIcon = kit::AddIcon(node, "Prize", {.at = kPrizeAt, .size = {190, 190}});
  card.amountText = kit::AddText(node, "Amount", {.at = {76, -8}, .size = {190, 76}}, "", kit::Outlined(64));
  // The tap area is larger than the picture, 300 by 210 against 190 by 190, and separate from the
  // question mark, which can be hidden without it.
  card.infoButton = AddElement<Button>(node, "InfoButton", {.at = kPrizeAt, .size = {300, 210}});
  card.infoMark =
      AddShape(node, "InfoMark", {.at = {122, 2}, .size = {64, 64}}, kit::Capsule(palette::kBlue, 5))
          .GetNode();
  kit::AddText(*card.infoMark, "Sign", Stretched(), "?", kit::Plain(44, kWhite));
}

void BuildStepNumber(Node& node, AdLadderRewardItem& card) {
  Node& number = kit::AddPlate(node, "Step", {anchor::kTopLeft, {34, -26}, {92, 76}},
                               {.tone = kit::kPurple, .radius = 30, .outline = 5, .lip = 8})
                     .GetNode();
  card.stepNumberText = kit::AddText(number, "Number", Stretched({8, 8, 8, 0}), "", kit::Outlined(42));
}

void BuildCardButtons(Node& node, AdLadderRewardItem& card) {
  // The three claim buttons and the locked tap area all share this place, so a card should show
  // one of them at a time.
  const Placement place{anchor::kBottom, {0, 72}, {310, 100}};
  const auto add = [&](const char* name, kit::Tone tone, const kit::Text& text, Sprite icon) {
    return kit::AddButton(node, name, place, {.tone = tone, .text = text, .icon = icon, .textSize = 48})
        .button;
  };
  card.freeButton = add("FreeButton", kit::kGreen, kTextFree, {});
  card.adButton = add("AdButton", kit::kBlue, kTextWatch, kit::IconSprite(kit::Icon::Video));
  card.ticketButton = add("TicketButton", kit::kPurple, "1", kit::IconSprite(kit::Icon::Ticket));

  // Added after the claim buttons, so it lies over them and takes the tap while it is active.
  card.lockedTapCatcher = AddElement<Button>(node, "Locked", place);
  Image& lock = kit::AddIcon(node, "Lock", {anchor::kTopRight, {-30, -26}, {84, 84}}, kit::Icon::Lock);
  // The tap catcher and the padlock are kept in one list, so that they can be switched together.
  card.lockedOverlays = {card.lockedTapCatcher->GetNode(), lock.GetNode()};
  card.claimedImage =
      kit::AddIcon(node, "Claimed", {anchor::kBottom, {0, 76}, {120, 120}}, kit::Icon::Check).GetNode();
}

AdLadderRewardItem& BuildCard(Node& trail, int index, AdLadderService& service) {
  Node& node = AddRect(trail, fmt::format("Card{}", index + 1), {.at = SlotAt(index), .size = kCardSize});
  auto& card = node.Add<AdLadderRewardItem>();
  card.service = service;
  BuildCardBack(node, card);
  card.vaultDecoration = BuildVault(node);
  BuildPrize(node, card);
  // The bubble comes after the prize, which it must cover when it slides in, and before the step
  // number, which stays visible on the card's corner.
  card.rewardBubble = BuildBubble(node);
  BuildCardButtons(node, card);
  BuildStepNumber(node, card);
  card.claimedRewardParent = AddRect(node, "Chips", {.at = {40, 116}});
  card.chipTemplate = BuildChip;
  card.claimParticle = AddUiEffect(node, UiEffect::Stars, {.at = kPrizeAt});
  return card;
}

void BuildBalances(Node& page, AdLadderService& service) {
  auto& strip = AddElement<AdLadderResourceDisplay>(page, "Balances", {anchor::kTop, {10, -66}});
  strip.service = service;
  // The pills stand at -296, 0 and 296; at 256 wide, they are 40 apart.
  float x = -296;
  for (const auto kind : {AdLadderRewardKind::Coin, AdLadderRewardKind::Gem, AdLadderRewardKind::Ticket}) {
    const auto pill =
        kit::AddPill(strip.GetNode(), "Balance", {.at = {x, 0}, .size = {256, 72}}, AdLadderSprite({kind}));
    pill.number->format = FormatLadderAmount;
    // The slot's shown amount starts at 0 and is filled without animation when the strip is
    // enabled.
    strip.slots.push_back({kind, pill});
    x += 296;
  }
}

AdLadderUIController& BuildPanel(HomeSlots& home, AdLadderService& service) {
  const auto popup =
      kit::AddPopup(*home.popupLayer, "AdLadder", {.title = kTextTitle, .size = {1000, 1590}, .at = {0, 30}});
  popup.window->Require<kit::PlayWhenShown>().RemoveNow();  // The controller has an opening of its own.
  // The node is turned off before the controller is added, so the panel starts closed until Show
  // activates it.
  auto& panel = popup.node->SetActive(false).Add<AdLadderUIController>();
  panel.service = service;
  panel.container = popup.window;
  panel.closeButtons = {popup.close};
  popup.close->clicked.Add(GameManager::PlayButtonClick);
  popup.close->clicked.Add(panel, &AdLadderUIController::Hide);
  home.CloseBeforeOverlays(*popup.node);

  BuildBalances(*popup.page, service);
  kit::AddText(*popup.page, "Hint", {anchor::kBottom, {0, 48}, {840, 60}}, kTextHint,
               kit::Plain(40, palette::kDeepSlate));
  Node& trail = AddRect(*popup.page, "Trail", {.at = {0, -26}});
  // The path goes in before the cards, so that it runs behind them.
  BuildPath(trail);
  for (int i = 0; i < kSlotCount; ++i) {
    // Each card is stored together with its slot, so both lists keep the same length and order.
    // The slots can serve as local positions because the cards are children of the trail too.
    panel.sceneRewardItems.emplace_back(BuildCard(trail, i, service));
    panel.pathSlots.emplace_back(SlotAt(i), 0);
  }
  return panel;
}

/// Its badge shows in every run until the first tap.
void BuildRailButton(HomeSlots& home) {
  RailButton& entry =
      AddRailButton(*home.rightRail, "AdLadderButton",
                    {.order = RailOrder::AdLadder, .icon = EmojiSprite("🎁"), .caption = kTextRailCaption});
  entry.badge.node->SetActive(true);
  // The lambda holds its own copy of the badge's handle, since it runs long after this function
  // has returned.
  entry.button->clicked.Add([badge = entry.badge.node] { badge->SetActive(false); });
  entry.button->clicked.Add(LevelManager::CallAdLadderPopup);
}

}  // namespace

void BuildAdLadder(HomeSlots& home) {
  // The layout is first shown when remote configuration has been applied.
  auto& service = home.layout->GetNode().AddChild("AdLadderService").Add<AdLadderService>();
  // Other code can open the panel through this interface without knowing the controller.
  IAdLadder::current = BuildPanel(home, service);
  BuildRailButton(home);
}

}  // namespace kestrow
