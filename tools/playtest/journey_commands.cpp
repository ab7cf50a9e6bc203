/*
 * Carries the player to a level's end panel or to the home page, as script commands and as Driver
 * methods. Each journey hands the screens to a temporary Usher for a limited time. Home and Play
 * throw when that time runs out, while PlayFor takes it as a normal end.
 */
#include "core/util/text/text_helpers.h"
#include "playtest/command.h"
#include "playtest/usher.h"

namespace kestrow::playtest {
namespace {

constexpr float kLongestLevel = 400;
constexpr float kLongestWayHome = 600;

// Lists the controls that pass CanTouch at this moment, so the error shows which screen the
// journey stopped on.
[[noreturn]] void ThrowStuck(std::string_view problem) {
  std::vector<std::string> controls;
  for (const ScreenItem& item : ReadScreen()) {
    if (item.isControl && CanTouch(item.name)) controls.push_back(item.name);
  }
  throw std::runtime_error(fmt::format("{}; what can be touched: {}", problem, Helper::Join(controls, ", ")));
}

const Command kHome("home", [](Driver& driver, Arguments&, Reply&) { driver.Home(); });

const Command kPlay("play", [](Driver& driver, Arguments& arguments, Reply&) {
  const Goal goal = arguments.Either("win", "lose") ? Goal::Win : Goal::Lose;
  // "play win 20" stops quietly after about 20 seconds, whereas "play win" throws unless the end
  // panel comes within kLongestLevel.
  arguments.Any() ? driver.PlayFor(goal, arguments.Number()) : driver.Play(goal);
});

}  // namespace

void Driver::Home() {
  if (!Usher(*this).GoHome(kLongestWayHome)) ThrowStuck("the home page never came to rest");
}

void Driver::Play(Goal goal) {
  AwaitLevel();
  if (!Usher(*this).PlayToEndPanel(goal, kLongestLevel)) ThrowStuck("the level never reached its end panel");
}

void Driver::PlayFor(Goal goal, float seconds) {
  AwaitLevel();
  Usher(*this).PlayToEndPanel(goal, seconds);
}

// Long enough for start-up or a transition to bring the level. Play may have brought a race offer instead.
void Driver::AwaitLevel() {
  if (CanTouch("RaceOffer/Window")) {
    constexpr std::string_view kDecline = "RaceOffer/NoThanksButton";
    Until(kDecline);
    Tap(kDecline);
  }
  if (!WaitFor(Bot::HasOneForOpenLevel, 5)) throw std::runtime_error("no level that has a bot is open");
}

}  // namespace kestrow::playtest
