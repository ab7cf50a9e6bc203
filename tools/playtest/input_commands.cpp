/*
 * Registers the script commands for pointer, keyboard, focus and random input, each a thin step
 * from parsed arguments to one Driver method. Malformed arguments throw, and RunLine turns that
 * into an error reply.
 */
#include <map>

#include "playtest/command.h"

namespace kestrow::playtest {
namespace {

Key KeyNamed(std::string name) {
  static const std::map<std::string, Key> kKeys{
      {"BACK", Key::Back},     {"ESCAPE", Key::Back}, {"ENTER", Key::Enter}, {"BACKSPACE", Key::Backspace},
      {"DELETE", Key::Delete}, {"LEFT", Key::Left},   {"RIGHT", Key::Right}, {"HOME", Key::Home},
      {"END", Key::End},       {"SPACE", Key::Space}};
  for (char& letter : name) letter = std::toupper(static_cast<unsigned char>(letter));
  // A single character stands for its own key, in upper case as Driver::Type presses it: "a" gives
  // the key 'A'.
  if (name.size() == 1) return Key{name[0]};
  if (!kKeys.contains(name)) throw std::invalid_argument("there is no key " + name);
  return kKeys.at(name);
}

const Command kTap("tap", [](Driver& driver, Arguments& arguments, Reply&) {
  // The first word decides: "tap 100 200" is a point, while "tap Play Button" takes the whole rest
  // as one node name, spaces included.
  arguments.NextIsNumber() ? driver.Tap(arguments.Point()) : driver.Tap(arguments.Rest());
});

const Command kDown("down",
                    [](Driver& driver, Arguments& arguments, Reply&) { driver.Down(arguments.Point()); });

const Command kMove("move", [](Driver& driver, Arguments& arguments, Reply&) {
  const Vec2 to = arguments.Point();
  // Without a duration the pointer jumps to the target in one step.
  driver.Move(to, arguments.Number(0));
});

const Command kUp("up", [](Driver& driver, Arguments&, Reply&) { driver.Up(); });

const Command kKey("key", [](Driver& driver, Arguments& arguments, Reply&) {
  driver.Press(KeyNamed(arguments.Word()));
});

// Spaces within the text are typed, but those at its end are cut off by Rest.
const Command kType("type",
                    [](Driver& driver, Arguments& arguments, Reply&) { driver.Type(arguments.Rest()); });

const Command kFocus("focus", [](Driver& driver, Arguments& arguments, Reply&) {
  driver.SetFocus(arguments.Either("on", "off"));
});

const Command kMonkey("monkey", [](Driver& driver, Arguments& arguments, Reply&) {
  driver.Monkey(arguments.Number());
});

}  // namespace
}  // namespace kestrow::playtest
