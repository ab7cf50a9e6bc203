/*
 * Puts the cheat tools on one canvas of the home scene: two panels, each with a hidden button and
 * a password prompt of its own, sharing one set of actions and one log console. The panel
 * components are created first, since the buttons, views and prompts all connect to them. Buttons
 * and prompts know a panel only as a `CheatGate`, so both are wired by the same code.
 */
#include "debug/cheat/cheat_scene.h"

#include "art/people/figure.h"
#include "art/ui/kit.h"
#include "debug/cheat/cheat_actions.h"
#include "debug/cheat/cheat_manager.h"
#include "debug/cheat/cheat_panel.h"
#include "debug/cheat/cheat_views.h"
#include "progression/ranks/insignia/rank_3d_helper.h"
#include "shell/home/home_slots.h"
#include "shell/layers.h"

namespace kestrow::cheat {
namespace {

// Each officer in the showcase must already exist, as its handle is followed here. The helpers
// keep the showcase's order.
CheatActions& AddActions(Node& canvas, const HomeSlots& home) {
  auto& actions = canvas.Add<CheatActions>();
  actions.mainPage = home.mainPage;
  for (const Handle<Figure>& officer : home.showcase.officers) {
    actions.helper.emplace_back(officer->GetNode().Get<Rank3DHelper>());
  }
  return actions;
}

/// At the top edge, where no screen has a control.
void AddHiddenButton(Node& canvas, std::string name, float x, CheatGate& gate) {
  // The pivot is the middle of the button's top edge, so `x` is its centre. At -130 and 130, with
  // a width of 140, the two buttons cover -200 to -60 and 60 to 200 and do not overlap.
  AddElement<Button>(canvas, std::move(name), {anchor::kTop, {x, 0}, {140, 110}, {0.5f, 1}})
      .clicked.Add(gate, &CheatGate::OpenCheatPanel);
}

void BuildPasswordPrompt(Node& canvas, std::string name, CheatGate& gate) {
  // Low enough to leave the toasts their place.
  const kit::PopupParts popup =
      kit::AddPopup(canvas, std::move(name), {.title = "STAFF ONLY", .size = {900, 560}, .at = {0, -420}});
  kit::AddIcon(*popup.page, "Lock", {anchor::kTopLeft, {90, -110}, {96, 96}}, kit::Icon::Lock);
  InputField& input =
      kit::AddInputBox(*popup.page, "PasswordInput", {anchor::kTopEdge, {60, -110}, {-200, 110}}, "Password");
  input.masked = true;
  // Enter in the box and the UNLOCK button lead to the same check.
  input.submitted.Add(gate, &CheatGate::OnSubmitPasswordButtonClicked);
  kit::AddButton(*popup.page, "SubmitButton", {anchor::kBottom, {0, 110}, {440, 140}}, {.text = "UNLOCK"})
      .button->clicked.Add(gate, &CheatGate::OnSubmitPasswordButtonClicked);
  popup.close->clicked.Add(gate, &CheatGate::ClosePasswordPanel);
  gate.passwordInput = input;
  // `SetActive` returns the node, so this hides the prompt and stores it in one step.
  gate.passwordPanel = popup.node->SetActive(false);
}

}  // namespace

void BuildCheats(HomeSlots& home) {
  Node& canvas = AddCanvas(*home.scene, "CheatCanvas", layers::kCheats);
  auto& manager = canvas.Add<CheatManager>();
  auto& older = canvas.Add<CheatPanel>();
  // Both panels point to the same component, so whatever it remembers holds for both.
  manager.actions = older.actions = AddActions(canvas, home);

  AddHiddenButton(canvas, "CheatsButton", -130, manager);
  AddHiddenButton(canvas, "OldCheatsButton", 130, older);
  BuildManagerView(canvas, manager);
  BuildPanelView(canvas, older);
  manager.ingamedebug = older.ingamedebug = BuildLogConsole(canvas);
  BuildPasswordPrompt(canvas, "CheatsPrompt", manager);
  BuildPasswordPrompt(canvas, "OldCheatsPrompt", older);
}

}  // namespace kestrow::cheat
