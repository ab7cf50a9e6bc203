/*
 * Builds the OLD CHEATS window and connects its controls to the panel's handlers. The small
 * helpers each make a row or a button and return the control or its click event, which the section
 * builders store in the panel or wire up. Number boxes and the loop list go through `Answering`,
 * so the control shows whether the handler accepted; switches and plain buttons call theirs
 * directly.
 */
#include "debug/cheat/cheat_panel.h"
#include "debug/cheat/cheat_sheet.h"
#include "debug/cheat/cheat_views.h"

namespace kestrow::cheat {
namespace {

/// Runs a handler, and has its control nod or shake its head.
template <class Result>
Action Answering(Node& control, CheatPanel& older, Result (CheatPanel::*handler)()) {
  // The control and the panel are captured by reference, so both must outlive the action. The
  // handler is a member pointer and is copied.
  return [&control, &older, handler] {
    // A void result cannot be tested, so such a handler counts as accepted: the gold box always
    // nods, while the rank box can shake.
    if constexpr (std::is_void_v<Result>) {
      (older.*handler)();
      kit::Bump(control);
    } else {
      ((older.*handler)() ? kit::Bump : kit::Refuse)(control);
    }
  };
}

/// The handler runs on Enter or on the row's button, and so never sees a number that is half typed.
InputField& AddNumber(Node& page, const Topic& topic, CheatPanel& older, auto handler,
                      const char* hint = "0") {
  const Row row = AddRow(page, topic, {320, "Set"});
  InputField& input = AddInput(row, hint);
  // Both events share this one action. `submitted` also brings the text, which is dropped because
  // the handler reads the box itself.
  const Action apply = Answering(input.GetNode(), older, handler);
  row.apply.button->clicked.Add(older, apply);
  input.submitted.Add(older, [apply](const std::string&) { apply(); });
  return input;
}

// The row has no button at its end: the handler runs as soon as the switch changes.
Toggle& AddFlag(Node& page, const Topic& topic, CheatPanel& older, void (CheatPanel::*handler)()) {
  Toggle& toggle = AddSwitch(AddRow(page, topic, {180}));
  toggle.changed.Add(older, handler);
  return toggle;
}

// Returns the event with nothing attached by this helper; the caller adds the handler.
Event<>& AddPress(Node& row, Span span, const Topic& topic, kit::Tone tone) {
  return AddAction(row, span, topic, tone).button->clicked;
}

void BuildSavedValues(Node& page, CheatPanel& older) {
  // Each box must land in the field that its handler reads. With `diaInput` and `goldInput`
  // swapped, the diamonds row would apply the number typed in the gold box.
  older.levelIndexInput = AddNumber(page, topics::kLevel, older, &CheatPanel::OnLevelIndexChanged);
  older.crimeIndexInput = AddNumber(page, topics::kCrime, older, &CheatPanel::OnCrimeIndexChanged);
  older.rankIndexInput = AddNumber(page, topics::kRank, older, &CheatPanel::OnRankIndexChanged);
  older.CharSkinIndexInput = AddNumber(page, topics::kCharacter, older, &CheatPanel::OnCharSkinIndexChanged);
  older.DogSkinIndexInput = AddNumber(page, topics::kDog, older, &CheatPanel::OnDogSkinChanged);
  older.CarSkinIndexInput = AddNumber(page, topics::kCar, older, &CheatPanel::OnCarSkinIndexChanged);
  older.diaInput = AddNumber(page, topics::kDiamonds, older, &CheatPanel::OnDiamondCountChanged);
  older.goldInput = AddNumber(page, topics::kGold, older, &CheatPanel::OnGoldCountChanged);
  older.ticketInput = AddNumber(page, topics::kTickets, older, &CheatPanel::OnTicketCountChanged);
}

void BuildLevelTools(Node& page, CheatPanel& older) {
  std::vector<std::string> options = LevelTypeNames();
  // "none" at the front moves each level type up by one, which `LevelLoop` takes off again. The
  // two must change together.
  options.insert(options.begin(), "none");
  Dropdown& loop = AddChoice(AddRow(page, topics::kLoop, {620}), std::move(options));
  // The index that the event brings is ignored, since `LevelLoop` asks `levelDropDown`. That field
  // must be set before the first choice is made.
  loop.changed.Add(older,
                   [choose = Answering(loop.GetNode(), older, &CheatPanel::LevelLoop)](int) { choose(); });
  older.levelDropDown = loop;

  AddPress(AddButtonRow(page), Span::Whole, {"StartLevelButton", "🚨", "Play the level"}, kit::kGreen)
      .Add(older, &CheatPanel::PlayButtonPressed);
  Node& ends = AddButtonRow(page);
  AddPress(ends, Span::Left, topics::kWin, kit::kGold).Add(older, &CheatPanel::GoMainMenuSuccess);
  AddPress(ends, Span::Right, topics::kLose, kit::kPurple).Add(older, &CheatPanel::GoMainMenuFail);
  older.inGameDebugToogle = AddFlag(page, topics::kConsole, older, &CheatPanel::OnOpenConsoleChanged);
}

void BuildBoosts(Node& page, CheatPanel& older) {
  Node& row = AddButtonRow(page);
  AddPress(row, Span::Left, {"CoinBoostCheat", "🪙", "Gold boost"}, kit::kBlue)
      .Add(older, &CheatPanel::OnCoinBoostCheatClick);
  AddPress(row, Span::Right, {"ExpBoostCheat", "⭐", "XP boost"}, kit::kBlue)
      .Add(older, &CheatPanel::OnExpBoostCheatClick);
}

void BuildAdTools(Node& page, CheatPanel& older) {
  older.IsAfterEndGameAdActive = AddFlag(page, {"EndGameAd", "🎬", "End-game ad"}, older,
                                         &CheatPanel::OnIsAfterEndGameAdActiveToogleChanged);
  // The returned box is not stored, because the handler never reads it; Enter or the button is
  // enough to flip the count.
  AddNumber(page, {"InLevelAds", "📢", "Ads in levels"}, older, &CheatPanel::OnInLevelAdsCountChanged,
            "flips");
  older.Section1LevelCount =
      AddNumber(page, {"Section1", "🐣", "Section 1 levels"}, older, &CheatPanel::OnSection1LevelCountChanged);
  AddPress(AddButtonRow(page), Span::Whole, topics::kDebugger, kit::kBlue)
      .Add(older, &CheatPanel::OnShowMaxDebugger);
}

}  // namespace

// The save page gets nine rows. The tools page gets ten, which is all it has room for: four for
// levels, one for boosts, four for ads and one for the wipe.
void BuildPanelView(Node& canvas, CheatPanel& older) {
  const Sheet sheet = AddSheet(canvas, "OldCheats", "OLD CHEATS", kit::kSlate);
  older.panel = sheet.node;
  // Captures the node's handle by value, because the local `sheet` is gone once this function
  // returns.
  sheet.close->clicked.Add([panel = sheet.node] { panel->SetActive(false); });
  BuildSavedValues(*sheet.save, older);
  BuildLevelTools(*sheet.tools, older);
  BuildBoosts(*sheet.tools, older);
  BuildAdTools(*sheet.tools, older);
  AddPress(AddButtonRow(*sheet.tools), Span::Whole, topics::kWipe, kit::kRed)
      .Add(older, &CheatPanel::ClearPlayerPrefs);
}

}  // namespace kestrow::cheat
