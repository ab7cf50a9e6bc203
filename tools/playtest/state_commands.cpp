/*
 * Lets a script read and set values, record commits, move the clock and wait. Each command takes
 * its arguments from left to right and hands them to one Driver call.
 */
#include "playtest/command.h"

namespace kestrow::playtest {
namespace {

const Command kSet("set", [](Driver& driver, Arguments& arguments, Reply&) {
  // Taken in its own statement because C++ does not fix the order in which call arguments are
  // evaluated, and the key must be read before the rest.
  const std::string key = arguments.Word();
  driver.Set(key, arguments.Rest());
});

const Command kGet("get", [](Driver& driver, Arguments& arguments, Reply& reply) {
  reply["value"] = Reply::parse(driver.Get(arguments.Word()));
});

const Command kCommits("commits", [](Driver& driver, Arguments& arguments, Reply&) {
  const std::string file = arguments.Word();
  std::vector<std::string> keys;
  while (arguments.Any()) keys.push_back(arguments.Word());
  driver.RecordCommits(file, std::move(keys));
});

const Command kClock("clock", [](Driver& driver, Arguments& arguments, Reply&) {
  arguments.NextIsNumber() ? driver.AdvanceClock(arguments.Number()) : driver.SetClock(arguments.Word());
});

const Command kWait("wait",
                    [](Driver& driver, Arguments& arguments, Reply&) { driver.Wait(arguments.Number()); });

const Command kUntil("until", [](Driver& driver, Arguments& arguments, Reply&) {
  const std::string name = arguments.Word();
  driver.Until(name, arguments.Number(30));
});

}  // namespace
}  // namespace kestrow::playtest
