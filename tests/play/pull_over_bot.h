#pragma once

namespace kestrow::playtest {

/// How the pull-over's bot plays to win: by the right verdict at both stops, or, as a player who wants the
/// chase, by stopping the runner wherever a stop's drivers have one and arresting him, so that he floors it
/// and the chase is offered. A stop without a runner is won by its verdict either way.
enum class PullOverWin { ByVerdicts, ByTheRunnersChase };
inline PullOverWin pullOverWin = PullOverWin::ByVerdicts;

}  // namespace kestrow::playtest
