/*
 * Splits a script line into a command name and arguments, runs the function registered under that
 * name and answers in JSON. Command objects fill the map that Dispatch looks names up in.
 * Arguments consumes its text from the front, so the order of calls decides which word each one
 * gets. Ordinary exceptions become an error reply, while a FatalError passes through to the
 * caller.
 */
#include "playtest/command.h"

#include <charconv>
#include <map>

#include "engine/base/fatal_error.h"

namespace kestrow::playtest {
namespace {

constexpr std::string_view kSpaces = " \t\r";

std::map<std::string, Command::Run>& Commands() {
  static std::map<std::string, Command::Run> commands;
  return commands;
}

std::optional<double> ParseNumber(std::string_view word) {
  // from_chars takes no leading plus, so it is dropped first: "+5" gives 5, while "5x" gives
  // nothing because the x is left unread.
  if (word.starts_with('+')) word.remove_prefix(1);
  double number = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  const bool whole = error == std::errc() && end == word.data() + word.size();
  return whole && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

void Dispatch(Driver& driver, Arguments& arguments, Reply& reply) {
  const std::string name = arguments.Word();
  if (!Commands().contains(name)) throw std::invalid_argument("there is no command \"" + name + "\"");
  Commands().at(name)(driver, arguments, reply);
  // Checked after the command has run, so its effects stand even when extra words turn the reply
  // into an error.
  if (arguments.Any()) throw std::invalid_argument("\"" + arguments.Rest() + "\" was left over");
}

}  // namespace

void Arguments::SkipSpaces() {
  // With only spaces left the search gives npos, which min cuts down to the remaining length.
  rest_.remove_prefix(std::min(rest_.find_first_not_of(kSpaces), rest_.size()));
}

bool Arguments::NextIsNumber() const {
  return ParseNumber(rest_.substr(0, rest_.find_first_of(kSpaces))).has_value();
}

std::string Arguments::Word() {
  if (!Any()) throw std::invalid_argument("an argument is missing");
  const std::string word(rest_.substr(0, rest_.find_first_of(kSpaces)));
  rest_.remove_prefix(word.size());
  SkipSpaces();
  return word;
}

double Arguments::Number() {
  const std::string word = Word();
  if (const auto number = ParseNumber(word)) return *number;
  throw std::invalid_argument("\"" + word + "\" is not a number");
}

// Braces evaluate from left to right, so the first word becomes the first coordinate.
Vec2 Arguments::Point() { return {Number(), Number()}; }

bool Arguments::Either(std::string_view yes, std::string_view no) {
  const std::string word = Word();
  if (word != yes && word != no) throw std::invalid_argument(fmt::format("expected {} or {}", yes, no));
  return word == yes;
}

std::string Arguments::Rest() {
  if (!Any()) throw std::invalid_argument("an argument is missing");
  const std::string_view rest = std::exchange(rest_, {});
  return std::string(rest.substr(0, rest.find_last_not_of(kSpaces) + 1));
}

Command::Command(std::string name, Run run) { Commands().emplace(std::move(name), run); }

std::optional<Reply> RunLine(Driver& driver, std::string_view line) {
  Arguments arguments(line);
  // The index is valid because Any() has already established that a character other than a space
  // exists.
  if (!arguments.Any() || line[line.find_first_not_of(kSpaces)] == '#') return std::nullopt;
  try {
    Reply reply{{"ok", true}};
    Dispatch(driver, arguments, reply);
    return reply;
  } catch (const FatalError&) {
    throw;
  } catch (const std::exception& error) {
    return Reply{{"ok", false}, {"error", error.what()}};
  }
}

}  // namespace kestrow::playtest
