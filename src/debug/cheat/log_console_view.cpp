/*
 * Builds the on-screen log: a root that the panels switch on and off, a board with the list inside
 * it, and a tab that folds the board. The `LogConsole` component fills the list through
 * `BuildLine`.
 */
#include "art/ui/banner_strip.h"
#include "art/ui/kit.h"
#include "debug/cheat/cheat_views.h"
#include "debug/cheat/log_console.h"
#include "engine/text/emoji.h"

namespace kestrow::cheat {
namespace {

constexpr float kBottom = kit::kTabletBannerStrip + 10;
constexpr float kHeight = 640;
constexpr float kTabSide = 104;

Color ColorOf(LogLevel level) {
  if (level == LogLevel::Error) return palette::Lighter(palette::kRed, 0.3f);
  return level == LogLevel::Warning ? palette::kGold : palette::kMist;
}

void BuildLine(Node& row, const LogConsole::Line& line) {
  row.Add<Label>(line.text, kit::Plain(32, ColorOf(line.level), TextAlign::Left)).format.shrinkTo = 1;
  // The row's height follows its text, so long messages get the room they need.
  row.Add<SizeFitter>(FitOptions{.height = true});
}

Node& AddBoard(Node& root) {
  Shape& board = AddShape(root, "Board", {anchor::kBottomEdge, {0, kBottom}, {-24, kHeight}, {0.5f, 0}},
                          {.fill = palette::kInk.WithAlpha(0.96f),
                           .radius = 36,
                           .outline = kit::kOutline,
                           .outlineColor = palette::kSlate});
  // Touches on the board do not reach the controls under it.
  board.blocksTouches = true;
  return board.GetNode();
}

/// Folds the board away, to reach what lies under it.
void AddFoldTab(Node& root, Node& board) {
  // The centre lies half a tab above the board's top edge, so the tab stands on the board.
  const Placement place{anchor::kBottomLeft, {72, kBottom + kHeight + kTabSide / 2}, Vec2(kTabSide)};
  // The tab hangs on the root and not on the board, or it would vanish with the board and nothing
  // could unfold it. While folded, the list is inactive and new lines wait in the console's queue.
  kit::AddIconButton(root, "FoldButton", place, {.tone = kit::kNavy, .icon = EmojiSprite("📜")})
      .button->clicked.Add(board, [&board] { board.SetActive(!board.IsActiveSelf()); });
}

}  // namespace

Node& BuildLogConsole(Node& canvas) {
  Node& root = AddRect(canvas, "LogConsole").SetActive(false);
  Node& board = AddBoard(root);
  AddFoldTab(root, board);
  // Sits on the canvas because the root starts hidden, and the console needs an active node to
  // keep updating.
  auto& console = canvas.Add<LogConsole>();
  console.list =
      kit::AddScrollList(board, "Lines", Stretched(14), {.spacing = 12, .padding = {16, 10, 28, 10}}).view;
  console.buildRow = BuildLine;
  return root;
}

}  // namespace kestrow::cheat
