#pragma once

#include <string_view>

#include "playtest/bot.h"

namespace kestrow::playtest {

class Driver;
struct Aim;

/// Sees a player through the shell by pointer. It knows buttons only by their conventional names (see
/// docs/shell.md) and tutorials by what they point at, so a new popup needs nothing added here.
class Usher {
 public:
  explicit Usher(Driver& driver) : driver_(driver) {}

  /// False if the end panel could not be touched within that time.
  bool PlayToEndPanel(Goal goal, float seconds);
  /// False if the home page was not idle within that time.
  bool GoHome(float seconds);

 private:
  void StepHomewards();
  void PlayLevel(Goal goal);
  bool PassSystemScreen();
  bool PassTutorial();
  bool PassCreation();
  bool PassPopup();
  bool FoldLogConsole();
  bool CloseCheats();
  void TryBackWhenStuck();

  bool Touch(const Aim& aim);
  bool Touch(std::string_view name);
  /// Seconds since the last touch.
  double Waited() const;

  Driver& driver_;
  double lastTouch_ = 0;
  double offerSeen_ = 0;  ///< When the chase offer was last not on screen.
};

}  // namespace kestrow::playtest
