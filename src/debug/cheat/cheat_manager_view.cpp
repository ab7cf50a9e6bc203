/*
 * Builds the CHEATS window and hands its controls to the manager. The row helpers lay out a row,
 * add a widget component to the row's node and point that component's fields at the row's parts.
 * `BuildManagerView` makes the sheet first, since the section builders need its two pages, and
 * then fills those from top to bottom in call order. No click handler is attached here; the
 * manager receives handles and nothing more.
 */
#include "core/util/text/text_helpers.h"
#include "debug/cheat/cheat_manager.h"
#include "debug/cheat/cheat_sheet.h"
#include "debug/cheat/cheat_views.h"

namespace kestrow::cheat {
namespace {

constexpr float kWideSlot = 460;

// The widget goes on the row's node, not on the button's. It takes its three button parts from
// `row.apply`, so the row must have been made with an apply text, or these handles stay empty.
template <class Widget>
Widget& AddWidget(const Row& row) {
  auto& widget = row.node->Add<Widget>();
  widget.button = row.apply.button;
  widget.buttonImg = row.apply.plate;
  widget.buttonTxt = row.apply.label;
  return widget;
}

template <class Widget = InputFieldElement>
Widget& AddInputWidget(Node& page, const Topic& topic, float width = 320) {
  // The braces fill `RowOptions` in its field order: the slot's width, then the text of the
  // button.
  const Row row = AddRow(page, topic, {width, "Apply"});
  auto& widget = AddWidget<Widget>(row);
  widget.inputField = AddInput(row);
  return widget;
}

ToggleElement& AddToggleWidget(Node& page, const Topic& topic) {
  const Row row = AddRow(page, topic, {180, "Apply"});
  auto& widget = AddWidget<ToggleElement>(row);
  widget.toggle = AddSwitch(row);
  return widget;
}

// The dropdown control is created without options here. The names go into the widget's own list,
// so that list is where the texts for an index are found.
DropdownElement& AddDropdownWidget(Node& page, const Topic& topic, std::vector<std::string> options) {
  const Row row = AddRow(page, topic, {kWideSlot, "Apply"});
  auto& widget = AddWidget<DropdownElement>(row);
  widget.dropdown = AddChoice(row);
  widget.options = std::move(options);
  return widget;
}

// Unlike `AddWidget`, this puts the component on the button's own node and sets only the button
// handle.
ButtonElement& AsWidget(Button& button) {
  auto& widget = button.GetNode().Add<ButtonElement>();
  widget.button = button;
  return widget;
}

ButtonElement& AddButtonWidget(Node& row, Span span, const Topic& topic, kit::Tone tone) {
  return AsWidget(*AddAction(row, span, topic, tone).button);
}

/// Without the "Rnd_" or "Seq_", and with spaces so that the long ones wrap.
std::vector<std::string> TriggerNames() {
  std::vector<std::string> names;
  // The order of the source table is kept, so an index in the dropdown is also an index in
  // `kNotificationTriggerNames`.
  for (std::string_view name : kNotificationTriggerNames) {
    // Both prefixes are four characters long, so one cut serves for either: "Rnd_Daily_Gift" would
    // be listed as "Daily Gift".
    if (name.starts_with("Rnd_") || name.starts_with("Seq_")) name.remove_prefix(4);
    names.push_back(Helper::Replace(std::string(name), "_", " "));
  }
  return names;
}

void BuildSavedValues(Node& page, CheatManager& manager) {
  manager.levelIndex = AddInputWidget(page, topics::kLevel);
  manager.crimeLevelIndex = AddInputWidget(page, topics::kCrime);
  manager.rankUI = AddInputWidget(page, topics::kRank);
  manager.characterIndex = AddInputWidget(page, topics::kCharacter);
  manager.dogIndex = AddInputWidget(page, topics::kDog);
  manager.carIndex = AddInputWidget(page, topics::kCar);
  manager.gunIndex = AddInputWidget(page, {"Gun", "🔫", "Gun"});
  manager.diamond = AddInputWidget(page, topics::kDiamonds);
  manager.gold = AddInputWidget(page, topics::kGold);
  manager.ticket = AddInputWidget(page, topics::kTickets);
}

void BuildLevelTools(Node& page, CheatManager& manager) {
  // There is no "none" entry in this list, unlike the older panel's, so option 0 is already the
  // first level type.
  manager.loopLevel = AddDropdownWidget(page, topics::kLoop, MainSceneNames());
  Node& ends = AddButtonRow(page);
  manager.showSuccess = AddButtonWidget(ends, Span::Left, topics::kWin, kit::kGold);
  manager.showFail = AddButtonWidget(ends, Span::Right, topics::kLose, kit::kPurple);
  manager.enableLogger = AddToggleWidget(page, topics::kConsole);
}

void BuildReminderTools(Node& page, CheatManager& manager) {
  manager.notiDropDown = AddDropdownWidget(page, {"Trigger", "🔔", "Notify"}, TriggerNames());
  Node& tests = AddButtonRow(page);
  manager.checkNotiBtn =
      AddButtonWidget(tests, Span::Left, {"CheckNotiButton", "📋", "Run its rule"}, kit::kBlue);
  manager.byPassNotiBtn =
      AddButtonWidget(tests, Span::Right, {"BypassNotiButton", "📨", "Send it now"}, kit::kBlue);
  manager.byPassToggle = AddToggleWidget(page, {"BypassNoti", "📌", "Keep planned notifications"});
  manager.canLogNotiToggle = AddToggleWidget(page, {"LogNoti", "📝", "Log notifications"});
}

void BuildServiceTools(Node& page, CheatManager& manager) {
  manager.firebaseToken = AddInputWidget<CopyElement>(page, {"Token", "🔑", "Token"}, kWideSlot);
  Node& row = AddButtonRow(page);
  manager.showMaxDebugger = AddButtonWidget(row, Span::Left, topics::kDebugger, kit::kBlue);
  // Kept as a plain button and its label, with no `ButtonElement` added to its node.
  const kit::ButtonParts sandbox = AddAction(row, Span::Right, {"SandboxButton", "🧪", ""}, kit::kBlue);
  manager.appsflyerSandBoxBtn = sandbox.button;
  manager.sandboxTxt = sandbox.label;
}

}  // namespace

// The tools page is filled to its limit of ten rows: three from the level tools, four from the
// reminders, two from the services and one for the wipe. The save page has ten as well, so one
// more row on either needs more space in the sheet.
void BuildManagerView(Node& canvas, CheatManager& manager) {
  const Sheet sheet = AddSheet(canvas, "Cheats", "CHEATS", kit::kBlue);
  manager.panel = sheet.node;
  manager.close = AsWidget(*sheet.close);
  BuildSavedValues(*sheet.save, manager);
  BuildLevelTools(*sheet.tools, manager);
  BuildReminderTools(*sheet.tools, manager);
  BuildServiceTools(*sheet.tools, manager);
  manager.resetData = AddButtonWidget(AddButtonRow(*sheet.tools), Span::Whole, topics::kWipe, kit::kRed);
}

}  // namespace kestrow::cheat
