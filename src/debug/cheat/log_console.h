#pragma once

#include <deque>
#include <string>

#include "engine/base/log.h"
#include "engine/scene/component.h"

namespace kestrow {
class ScrollView;
}

namespace kestrow::cheat {

/// Shows the end of the game's log on screen. It belongs on a node that is always active, and remembers
/// what was logged while its list was hidden.
class LogConsole final : public Component {
 public:
  static constexpr int kMostLines = 100;

  struct Line {
    LogLevel level;
    std::string text;
  };

  /// Follows the newest line, unless it has been scrolled away from that.
  Handle<ScrollView> list;
  std::function<void(Node& row, const Line&)> buildRow;

 private:
  void OnUpdate() override;
  void Hear(LogLevel level, std::string_view text);
  bool IsAtEnd() const;

  std::deque<Line> unshown_;
  LogListener listener_{[this](LogLevel level, std::string_view text) { Hear(level, text); }};
};

}  // namespace kestrow::cheat
