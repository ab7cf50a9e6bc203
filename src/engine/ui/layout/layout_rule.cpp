/*
 * Runs layout rules in three passes over a list sorted by depth, either for a list handed in or
 * for the enabled rules of a subtree.
 */
#include "engine/ui/layout/layout_rule.h"

#include "engine/ui/ui.h"
#include "engine/ui/ui_system.h"

namespace kestrow {

void LayoutRule::OnAttach() {
  Element::OnAttach();
  UiSystem::Current().Enlist(*this);
}

// Widths come down before heights go up, because text grows taller as it gets narrower.
void ApplyLayoutRules(std::vector<LayoutRule*> rules) {
  // Parents come before their children; rules of equal depth keep their order.
  std::ranges::stable_sort(rules, {}, [](const LayoutRule* rule) { return Ui::DepthOf(rule->GetNode()); });
  const auto run = [](LayoutRule* rule, void (LayoutRule::*pass)()) {
    Guard("layout", rule, [&] { (rule->*pass)(); });
  };
  // Hands stretched sizes down first, so that Fit measures with the widths that outer rules give.
  for (LayoutRule* rule : rules) run(rule, &LayoutRule::Arrange);
  for (auto rule = rules.rbegin(); rule != rules.rend(); ++rule) run(*rule, &LayoutRule::Fit);
  // Fitting may have changed sizes, so children are placed once more.
  for (LayoutRule* rule : rules) run(rule, &LayoutRule::Arrange);
}

void LayoutNow(Node& top) {
  std::vector<LayoutRule*> rules = top.FindAll<LayoutRule>();
  std::erase_if(rules, [](const LayoutRule* rule) { return !rule->IsEnabled(); });
  ApplyLayoutRules(std::move(rules));
}

}  // namespace kestrow
