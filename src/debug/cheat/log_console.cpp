/*
 * Queues log lines as they come and turns them into rows at the next update that finds the list
 * showing. Hearing a line touches no node, so it works while the console is hidden.
 */
#include "debug/cheat/log_console.h"

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout_rule.h"

namespace kestrow::cheat {

void LogConsole::Hear(LogLevel level, std::string_view text) {
  unshown_.push_back({level, std::string(text)});
  // Drops the oldest line, so a long time hidden costs at most `kMostLines` entries.
  if (std::ssize(unshown_) > kMostLines) unshown_.pop_front();
}

void LogConsole::OnUpdate() {
  if (unshown_.empty() || !list->GetNode().IsActive()) return;
  // Asked before the new rows change the content's height.
  const bool follow = IsAtEnd();
  Node& rows = list->content->GetNode();
  // Taken out first, since showing a line may log another.
  for (const Line& line : std::exchange(unshown_, {})) {
    rows.Spawn("Line", [&](Node& row) { buildRow(row, line); });
  }
  while (rows.ChildCount() > kMostLines) rows.Child(0).DestroyNow();
  // The new rows must be measured before the list can be moved to its end.
  LayoutNow(list->GetNode());
  if (follow) list->SetNormalizedPosition({0, 0});
}

bool LogConsole::IsAtEnd() const {
  constexpr float kSlack = 20;
  // Height that does not fit, times the position, is the distance to the end: 1000 at 0.01 is 10
  // and follows, at 0.05 it is 50 and does not. Content shorter than the view gives no positive
  // distance and so follows too.
  const float hidden = list->content->Size().y - list->GetRect().Size().y;
  return hidden * list->NormalizedPosition().y < kSlack;
}

}  // namespace kestrow::cheat
