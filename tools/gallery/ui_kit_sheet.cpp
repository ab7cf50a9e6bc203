/*
 * Photographs the UI kit assembled into mock screens: home, level, reward popup, settings, lists
 * and buttons. Each builder starts from AddBackdrop, directly or through AddHome, and places
 * widgets on that canvas with fixed sample values. The "ui-kit" sheet takes every screen once
 * after a short wait, and "ui-kit-motion" takes the popup alone at growing delays. Widgets added
 * later to the same parent lie over earlier ones, so the order of the calls is part of the layout.
 */
#include "art/ui/kit.h"
#include "gallery/sheet.h"

namespace kestrow::gallery {
namespace {

using namespace kit;

Node& AddBackdrop(Scene& scene) {
  Node& canvas = AddCanvas(scene, "Canvas");
  // The negative margin pushes the sky 4 units past each edge of the canvas, so no gap can show at
  // the border.
  AddShape(canvas, "Sky", Stretched(-4), {.fill = palette::kSky, .fillBottom = palette::kSand});
  return canvas;
}

void AddHomeHeader(Node& canvas) {
  AddIconButton(canvas, "Profile", {anchor::kTopLeft, {100, -104}, {144, 144}},
                {.tone = kBlue, .icon = EmojiSprite("👮")});
  // The three pills differ in width, so their centres are unevenly spaced: they span -335 to -95,
  // -67 to 143 and 175 to 365 around the middle of the screen. Changing a width means moving its
  // neighbours.
  AddPill(canvas, "Gold", {anchor::kTop, {-215, -100}, {240, 76}}, IconSprite(Icon::Gold), 1250);
  AddPill(canvas, "Diamonds", {anchor::kTop, {38, -100}, {210, 76}}, IconSprite(Icon::Diamond), 36);
  AddPill(canvas, "Tickets", {anchor::kTop, {270, -100}, {190, 76}}, IconSprite(Icon::Ticket), 3);
  AddIconButton(canvas, "Settings", {anchor::kTopRight, {-86, -102}, {116, 116}},
                {.tone = kSlate, .icon = IconSprite(Icon::Gear)});
  // The fill and its text are separate values, so 0.62 and "620/1000" have to be changed together.
  Node& bar = *AddBar(canvas, "Xp", {anchor::kTop, {20, -230}, {560, 60}}, {kPurple, 0.62f, "620/1000"}).node;
  AddIcon(bar, "Icon", {anchor::kLeft, {-6, 4}, {110, 110}}, Icon::Xp);
}

// Returns the canvas so that BuildRewardPopup can lay its popup over a complete home screen.
Node& AddHome(Scene& scene) {
  Node& canvas = AddBackdrop(scene);
  AddHomeHeader(canvas);
  const std::pair<const char*, const char*> kFeatures[] = {
      {"Daily", "📅"}, {"Spin", "🎡"}, {"Quests", "📋"}, {"Race", "🏁"}, {"Seats", "💺"}, {"Board", "✈️"}};
  for (int i = 0; i < 6; ++i) {
    // The first three go down the left edge and the rest down the right, at heights 420, 220 and
    // 20. Entry 4, for example, sits on the right at x = -100 and y = 420 - 1 * 200 = 220.
    const Placement place{
        i < 3 ? anchor::kLeft : anchor::kRight, {i < 3 ? 100 : -100, 420 - i % 3 * 200}, {144, 150}};
    const auto [name, emoji] = kFeatures[i];
    const ButtonParts button =
        AddIconButton(canvas, name, place, {.tone = kPurple, .caption = name, .icon = EmojiSprite(emoji)});
    if (i == 1 || i == 2) AddBadge(*button.node, i == 1 ? "!" : "12");
  }
  // Added before the star at the same centre, so the rays lie behind it.
  AddSunburst(canvas, {.at = {0, 120}, .size = {760, 760}}, kWhite);
  AddIcon(canvas, "Prize", {.at = {0, 120}, .size = {260, 260}}, Icon::Star);
  AddButton(canvas, "Play", {anchor::kBottom, {0, 370}, {550, 200}},
            {.text = "PLAY", .caption = "LEVEL 12", .pulse = true});
  AddBottomTabBar(canvas, "Tabs",
                  {{"League", EmojiSprite("🏆"), "League"},
                   {"Home", EmojiSprite("🏠"), "Home"},
                   {"Gear", EmojiSprite("🎒"), "Gear"}},
                  1);
  return canvas;
}

void BuildLevel(Scene& scene) {
  Node& canvas = AddBackdrop(scene);
  StepMarkers& steps = AddStepMarkers(canvas, "Steps", 5);
  steps.SetCurrent(2);
  steps.MarkFailed(1);
  AddCloseButton(canvas);
  AddSpeechBubble(
      canvas, "Suspect", {.at = {-60, 660}, .size = {760, 200}},
      {.text = "That is not my bomb, officer. I am only minding it for a friend.", .tailAt = 0.2f});
  // The height of 0 is a placeholder: fitHeight lets the bubble take its height from the text.
  AddSpeechBubble(
      canvas, "Radio", {.at = {140, 420}, .size = {560, 0}},
      {.text = "Nice catch!", .tail = TailSide::Right, .fill = palette::kMint, .fitHeight = true});
  AddBar(canvas, "Heat", {anchor::kLeft, {80, 100}, {60, 440}},
         {.tone = kRed, .value = 0.7f, .upright = true});
  Graphic& ring = AddRing(canvas, "Timer", {.at = {-250, 200}, .size = {180, 180}}, {.tone = kGold});
  // Only the ring is driven by this; the "7" inside it is a plain text, so the two must be kept in
  // step by hand.
  ring.fillAmount = 0.7f;
  AddText(ring.GetNode(), "Seconds", Stretched(), "7", Outlined(kHeadingText));
  AddText(canvas, "Banner", {.at = {180, 200}, .size = {600, 160}}, "BUSTED!",
          Outlined(kBannerText, palette::kGold));
  AddJoystick(canvas, "Stick", {.at = {0, -200}, .size = {600, 500}});
  AddHand(canvas, {.at = {20, -140}});
  AddHint(canvas, "Hint", "Drag to search the hall");
  // The two buttons are 470 wide with centres at -255 and 255, which leaves 40 units between them.
  AddButton(canvas, "LetGo", {anchor::kBottom, {-255, 200}, {470, 200}},
            {.tone = kGreen, .text = "LET GO", .icon = EmojiSprite("👍"), .textSize = 76});
  AddButton(canvas, "Arrest", {anchor::kBottom, {255, 200}, {470, 200}},
            {.tone = kRed, .text = "ARREST", .icon = EmojiSprite("🚨"), .textSize = 76});
}

void BuildRewardPopup(Scene& scene) {
  const PopupParts popup = AddPopup(AddHome(scene), "Daily", {.title = "DAILY REWARD", .size = {960, 1120}});
  // Margins of 28 leave 904 of the popup's 960. Three cards with gaps take 3 * 260 + 2 * 24 = 828,
  // and a fourth would need 1112, so the six days form two rows of three.
  Node& grid =
      AddElement<GridLayout>(*popup.page, "Days", Stretched(28), GridOptions{{260, 300}, {24, 26}}).GetNode();
  // Days 4 and 5 leave the state out to show a card's default next to the done, current and locked
  // ones.
  const CardOptions kDays[] = {{"Day 1", IconSprite(Icon::Gold), "50", CardState::Done},
                               {"Day 2", IconSprite(Icon::Ticket), "×1", CardState::Done},
                               {"Day 3", IconSprite(Icon::Diamond), "10", CardState::Current},
                               {"Day 4", EmojiSprite("🌶️"), "×1"},
                               {"Day 5", IconSprite(Icon::Xp), "300"},
                               {"Day 6", IconSprite(Icon::Gold), "200", CardState::Locked}};
  for (const CardOptions& day : kDays) AddCard(grid, "Day", {.size = {260, 300}}, day);
  AddHand(*popup.page, {.at = {350, 230}});
  AddVideoButton(*popup.page, "Double", {anchor::kBottom, {0, 190}, {520, 160}}, "CLAIM ×2");
  AddTextButton(*popup.page, "NoThanksButton", {anchor::kBottom, {0, 56}, {400, 70}}, "No, thanks",
                Plain(40, palette::kDeepSlate));
}

// Rows are 156 apart and 140 high, so 16 units stay free between them; row 2 sits at -100 - 312 =
// -412. The width of -56 is relative to the page and leaves 28 on each side. The name serves as
// both node name and visible text.
Node& AddSetting(Node& page, int row, const char* name) {
  Node& plate =
      AddPlate(page, name, {anchor::kTopEdge, {0, -100 - row * 156}, {-56, 140}}, Matte(kMist)).GetNode();
  AddText(plate, "Name", {anchor::kLeft, {190, 5}, {320, 100}}, name,
          Plain(kBodyText, palette::kInk, TextAlign::Left));
  return plate;
}

void BuildSettings(Scene& scene) {
  Node& page = *AddPopup(AddBackdrop(scene), "Settings", {.title = "SETTINGS", .size = {960, 1560}}).page;
  // The pivot lies on the right edge, so controls of different widths all end 26 units inside
  // their plate.
  const auto atRight = [](Vec2 size) { return Placement{anchor::kRight, {-26, 5}, size, {1, 0.5f}}; };
  AddToggle(AddSetting(page, 0, "Sound"), "Toggle", atRight({170, 88}), true);
  AddToggle(AddSetting(page, 1, "Vibration"), "Toggle", atRight({170, 88}));
  AddSlider(AddSetting(page, 2, "Volume"), "Slider", atRight({460, 80}), 0.6f);
  AddInputBox(AddSetting(page, 3, "Name"), "Input", atRight({460, 100}), "Your name");
  Dropdown& languages =
      AddDropdown(AddSetting(page, 4, "Language"), "Dropdown", atRight({460, 104}),
                  {"English", "Türkçe", "Deutsch", "Русский", "日本語", "한국어", "Español", "Italiano"});
  languages.SetValue(1);
  // Opens the list from a callback instead of in the middle of building the page. The shot runs
  // frames before it is drawn, so the list is open in the picture.
  languages.After(0, [&languages] { languages.Open(); });
}

void BuildLists(Scene& scene) {
  Node& canvas = AddBackdrop(scene);
  AddRibbon(canvas, "Heading", {anchor::kTop, {0, -120}, {700, 140}}, "ROOKIE LEAGUE", kRed);
  // The first two tabs have a caption and an empty sprite, the third a sprite and no caption, so
  // both kinds stand side by side.
  AddTabBar(canvas, "Tabs", {anchor::kTop, {0, -300}, {960, 104}},
            {{"A", {}, "Daily"}, {"B", {}, "Weekly"}, {"C", EmojiSprite("🐶")}});
  const ListParts list =
      AddScrollList(canvas, "Quests", Stretched({40, 60, 40, 370}), {.padding = {20, 20, 30, 20}});
  for (int i = 0; i < 9; ++i) {
    Node& row =
        AddPlate(*list.content, "Quest", {.size = {0, 200}}, {.tone = kPaper, .gloss = false}).GetNode();
    AddIcon(row, "Icon", {anchor::kLeft, {96, 6}, {120, 120}}, static_cast<Icon>(i % 4));
    AddText(row, "Goal", {.at = {-50, 46}, .size = {480, 60}}, "Check ten passports",
            Plain(kBodyText, palette::kInk, TextAlign::Left));
    // Progress grows as i * i out of 25: row 3 gives 0.36 and row 5 exactly 1. Later rows ask for
    // more than a full bar, up to 64 / 25 = 2.56. Dividing by 25.0f keeps the fraction, which
    // integers would drop.
    AddBar(row, "Progress", {.at = {-50, -26}, .size = {480, 54}},
           {.value = i * i / 25.0f, .text = std::to_string(i * i) + "/25"});
    // Enabled from row 5 on, the first where i * i reaches 25, so the button agrees with the bar.
    AddButton(row, "Claim", {anchor::kRight, {-140, 8}, {220, 110}}, {.tone = kGreen, .text = "CLAIM"})
        .button->interactable = i >= 5;
  }
}

void BuildButtons(Scene& scene) {
  Node& canvas = AddBackdrop(scene);
  Node& icons =
      AddElement<GridLayout>(canvas, "Icons", Stretched(30), GridOptions{{220, 220}, {30, 10}}).GetNode();
  // The placement is left empty because the grid lays the icons out. The cast relies on the icons
  // being numbered from 0 without gaps.
  for (int i = 0; i < kIconCount; ++i) AddIcon(icons, "Icon", {}, static_cast<Icon>(i));
  // Two columns, centred at -260 and 260, with rows 190 apart going down. Integer division picks
  // the row: cell(5) is column 1, row 2, so x = 260 and y = 850 - 380 = 470.
  const auto cell = [](int i) {
    return Placement{anchor::kBottom, {i % 2 * 520 - 260, 850 - i / 2 * 190}, {480, 160}};
  };
  AddButton(canvas, "Next", cell(0), {.text = "NEXT"});
  // A long label at the same size as its neighbours, to show how the button copes with it.
  AddButton(canvas, "Long", cell(1), {.tone = kBlue, .text = "Datenschutz und Nutzungsbedingungen"});
  AddButton(canvas, "Buy", cell(2), {.tone = kPurple, .text = "2,500", .icon = IconSprite(Icon::Gold)});
  AddVideoButton(canvas, "Video", cell(3), "REPLAY", "Keep your rank");
  AddButton(canvas, "Locked", cell(4), {.tone = kSlate, .text = "Lvl. 3", .icon = IconSprite(Icon::Lock)});
  AddButton(canvas, "Round", cell(5), {.tone = kRed, .text = "続ける", .round = true});
  AddButton(canvas, "Off", cell(6), {.text = "OFF"}).button->interactable = false;
  AddButton(canvas, "Navy", cell(7), {.tone = kNavy, .text = "Продолжить"});
}

const Sheet kSheet("ui-kit", [](Studio& studio) {
  // The wait lets the opening motion play before the picture; "ui-kit-motion" shows the popup at
  // this same moment among its steps.
  const Shot settled{.width = 540, .height = 960, .afterSeconds = 0.55f};
  studio.Screenshot(
      "Home", [](Scene& scene) { AddHome(scene); }, settled);
  studio.Screenshot("Level", BuildLevel, settled);
  studio.Screenshot("Popup", BuildRewardPopup, settled);
  studio.Screenshot("Controls", BuildSettings, settled);
  studio.Screenshot("Lists", BuildLists, settled);
  studio.Screenshot("Icons and buttons", BuildButtons, settled);
});

const Sheet kMotionSheet("ui-kit-motion", [](Studio& studio) {
  // Each delay opens a new scene, so the times count from the popup's creation and do not add up.
  // At 0 one frame still runs before the picture is drawn.
  for (const float seconds : {0.0f, 0.06f, 0.12f, 0.2f, 0.3f, 0.4f, 0.55f, 0.8f}) {
    studio.Screenshot("Opening", BuildRewardPopup, {.width = 198, .height = 352, .afterSeconds = seconds});
  }
});

}  // namespace
}  // namespace kestrow::gallery
