/*
 * Builds the daily-reward calendar: its rail button, its popup with a grid of day cards and one
 * wide last-day cell, and the two flyers for gold and diamonds. The builders store nodes in the
 * controller's fields, and the controller later fills, shows and animates them. Clicks go back to
 * it through listeners, and its claimed event starts the celebration. Pictures and cells have to
 * be in place before Begin, which is hooked to the home tab's showing.
 */
#include "liveops/calendar/calendar_view.h"

#include "art/effects/ui_effects.h"
#include "art/ui/kit.h"
#include "liveops/calendar/calendar_pictures.h"
#include "liveops/calendar/daily_attendance_controller.h"
#include "shell/flow/game_manager.h"
#include "shell/home/flyer_view.h"
#include "shell/home/home_slots.h"

namespace kestrow {
namespace {

using Calendar = DailyAttendanceController;

constexpr int kTextTitle = 912;
constexpr int kTextRailCaption = 13500;
constexpr int kTextComeBack = 13501;

constexpr int kColumns = 3;
const Vec2 kCellSize{272, 330};
// Cell plus gap: 296 across and 356 down.
const Vec2 kCellPitch = kCellSize + Vec2(24, 26);
constexpr float kGridTop = 110;

std::string CellName(int day) { return fmt::format("Day{}", day + 1); }

Button& BuildDay(Node& page, int day, DailyAttendanceUIObject& cell) {
  // Day 0 sits at x = -296; day 4 is column 1, row 1, giving x = 0 and y = -110 - 165 - 356 =
  // -631. The row relies on integer division.
  const Vec2 at((day % kColumns - 1) * kCellPitch.x,
                -kGridTop - kCellSize.y / 2 - day / kColumns * kCellPitch.y);
  kit::Card& card = kit::AddCard(page, CellName(day), {anchor::kTop, at, kCellSize},
                                 {.header = "", .amount = "", .pressable = true});
  // The amount moves up onto the picture, to leave its place to the reward's name.
  RectTransform& amount = card.amount->GetRect();
  // Takes the amount's old placement, so it has to come before the amount is moved.
  cell.nameText = kit::AddText(*amount.GetNode().Parent(), "Name", amount.GetPlacement(), "",
                               kit::Plain(kit::kSmallText, palette::kNavy));
  cell.nameText->format.wrap = false;
  amount.Place({anchor::kBottomRight, {-16, 100}, {170, 62}, {1, 0.5f}});
  card.amount->format.align = TextAlign::Right;
  cell.card = card;
  cell.dayText = card.header;
  return *card.button;
}

// Hidden until MarkCollected shows it; the tick pops in at that moment.
Node& AddLastDayTick(Node& body) {
  const BoxStyle veil{.fill = palette::kInk.WithAlpha(0.25f), .radius = 40};
  Node& collected = AddShape(body, "Collected", Stretched(), veil).GetNode().SetActive(false);
  kit::AddIcon(collected, "Check", {anchor::kTopRight, {-56, -50}, {140, 140}}, kit::Icon::Check)
      .GetNode()
      .Add<kit::PlayWhenShown>(kit::PopIn);
  return collected;
}

Button& BuildLastDay(Node& page, Calendar& calendar) {
  // This cell gets no card, and the controller relies on that split: it uses cell.card for the
  // other days and collectedStatePanel here.
  DailyAttendanceUIObject& cell = calendar.dailyAttendanceUIObjects.back();
  // As wide as the three columns with their gaps: 2 * 296 + 272 = 864.
  auto& button = AddElement<Button>(page, CellName(Calendar::kLastDay),
                                    {anchor::kBottom, {0, 205}, {2 * kCellPitch.x + kCellSize.x, 350}});
  Node& body = kit::AddPressBody(button);
  kit::AddPlate(body, "Plate", Stretched(), {.tone = kit::kPurple, .gloss = false, .shadow = false});
  Node& stage = AddElement<RectClip>(body, "Stage", Stretched({6, 20, 6, 6}), 34.0f).GetNode();
  const Placement middle{anchor::kRight, {-260, 0}, {500, 316}};
  // Centred on the prize and taller than the cell, so the stage's clip cuts it off.
  kit::AddSunburst(stage, {middle.anchors, middle.at, {860, 860}}, palette::kLilac);
  calendar.lastDayImageHolder = kit::AddIcon(stage, "Prize", middle);
  AddUiEffect(stage, UiEffect::Twinkle, middle, EffectStart::OnEnable);

  cell.dayText = kit::AddText(body, "Day", {anchor::kLeft, {180, 86}, {310, 100}}, "",
                              kit::Outlined(80, palette::kGold));
  cell.nameText = kit::AddText(body, "Name", {anchor::kLeft, {180, -44}, {310, 160}}, "", kit::Outlined(48));
  cell.collectedStatePanel = AddLastDayTick(body);
  return button;
}

void BuildCells(Node& page, Calendar& calendar) {
  auto& cells = calendar.dailyAttendanceUIObjects;
  for (int day = 0; day < Calendar::kDays; ++day) {
    Button& button =
        day == Calendar::kLastDay ? BuildLastDay(page, calendar) : BuildDay(page, day, cells[day]);
    // Captures day by value, as the loop variable is gone when a click comes.
    button.clicked.Add(calendar, [&calendar, day] { calendar.OnItemClicked(day); });
    // FinishEntrance looks for the Button on this node, and CellAt tests its rectangle.
    cells[day].node = button.GetNode();
  }
  // After all the cells, so that none covers a hand.
  for (DailyAttendanceUIObject& cell : cells) {
    Node& over = AddRect(page, "Pointer", RectOf(*cell.node).GetPlacement());
    // A smaller glove pointing at the prize's picture from its upper right, its wrist out over the card's
    // edge: clear of the day's tag above and of the amount beside the picture's foot and the name below it.
    cell.tutorial = kit::AddHand(over, {.at = cell.card ? Vec2(122, 72) : Vec2(240, -50)}).GetNode();
    if (cell.card) cell.tutorial->SetLocalScale(0.72f);
  }
}

void BuildPanel(HomeSlots& home, Calendar& calendar) {
  const kit::PopupParts popup = kit::AddPopup(*home.popupLayer, "Calendar",
                                              {.title = kTextTitle, .size = {1000, 1370}, .at = {0, -30}});
  popup.close->clicked.Add(calendar, &Calendar::OnCloseDailyAttendance);
  popup.window->Require<kit::PlayWhenShown>().SetEnabled(false);  // The calendar times its own entrance.
  // content is what scales, dim what fades, and panel what is switched on and off as a whole.
  calendar.content = popup.window;
  calendar.dim = popup.dimmer->GetNode().Add<Group>();
  calendar.panel = popup.node->SetActive(false);
  home.CloseBeforeOverlays(*popup.node);

  kit::AddText(*popup.page, "Motto", {anchor::kTopEdge, {0, -56}, {-60, 70}}, kTextComeBack,
               kit::Plain(40, palette::kNavy));
  BuildCells(*popup.page, calendar);
}

void BuildRailButton(HomeSlots& home, Calendar& calendar) {
  RailButton& entry = AddRailButton(
      *home.rightRail, "CalendarButton",
      {.order = RailOrder::Calendar, .icon = EmojiSprite("🗓️"), .caption = kTextRailCaption});
  entry.button->clicked.Add(&GameManager::PlayButtonClick);
  // Opens even when today's reward has been taken, unlike the queue's opening.
  entry.button->clicked.Add(calendar, &Calendar::OnOpenDailyAttendanceForced);
  calendar.outerButton = entry.GetNode();
  // The controller lights this badge while a reward is waiting.
  calendar.buttonUnlem = entry.badge.node;
}

void BuildFlyers(HomeSlots& home, Calendar& calendar) {
  calendar.goldUFO = AddFlyer(*home.flyerLayer, "CalendarGold", home.gold);
  // The count in DataModel goes up at the claim; the end of the flight just refreshes the number
  // shown.
  calendar.goldUFO->onEndAction.Add(calendar, [&calendar] { calendar.UfoCompleted(true); });
  calendar.diamondUFO = AddFlyer(*home.flyerLayer, "CalendarDiamonds", home.diamonds);
  calendar.diamondUFO->onEndAction.Add(calendar, [&calendar] { calendar.UfoCompleted(false); });
}

// Runs when claimed fires, after the cell has been marked as collected.
void Celebrate(Calendar& calendar, int day) {
  Node& cell = *calendar.dailyAttendanceUIObjects.at(day).node;
  kit::Bump(cell);
  // Placed in the page over the cell rather than inside it, so that scaling the cell leaves the
  // stars alone.
  PlayUiEffect(*cell.Parent(), UiEffect::Stars, RectOf(cell).GetPlacement());
  if (day == Calendar::kLastDay) PlayUiEffect(*calendar.panel, UiEffect::Confetti);
  GameManager::PlaySuccessSound();
}

}  // namespace

void BuildCalendar(HomeSlots& home) {
  auto& calendar = home.managers->Add<Calendar>();
  ICalendar::current = calendar;
  calendar.mainPage = home.mainPage;
  // Fetch looks up both picture lists with at(), so they have to be filled before Begin runs.
  calendar.itemSprites = DailyRewardPictures();
  calendar.lastDayImages = LastDayPictures();
  BuildRailButton(home, calendar);
  BuildPanel(home, calendar);
  BuildFlyers(home, calendar);
  calendar.claimed.Add(calendar, [&calendar](int day) { Celebrate(calendar, day); });
  // The pages first show right after remote configuration has been applied.
  home.Tab(HomeLayoutManager::HomeTabIndex).onPageShowing.Add(calendar, &Calendar::Begin);
}

}  // namespace kestrow
