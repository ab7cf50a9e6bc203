/*
 * Gathers outgoing calls from a source that hands over each one once, and writes them as short
 * lines for tests to compare. Every query first moves the new calls into the kept list and then
 * filters that list, so earlier calls can be read again.
 */
#include "support/game/call_book.h"

#include <fmt/format.h>

namespace kestrow {
namespace {

struct WithKind {
  std::string operator()(const std::string& text) const { return "'" + text + "'"; }
  std::string operator()(std::int64_t number) const { return fmt::format("{}L", number); }
  std::string operator()(float number) const { return fmt::format("{}f", number); }
  std::string operator()(double number) const { return fmt::format("{}d", number); }
  template <class T>
  std::string operator()(const std::vector<T>& list) const {
    return fmt::format("[{}]", fmt::join(list, " "));
  }
  // Takes the types with no overload above. Without it an int would be ambiguous between the
  // number overloads.
  std::string operator()(auto plain) const { return fmt::format("{}", plain); }
};

std::string Describe(const OutgoingCall& call) {
  std::vector<std::string> params;
  for (const auto& [name, value] : call.params) params.push_back(name + "=" + std::visit(WithKind(), value));
  return params.empty() ? call.name : fmt::format("{}({})", call.name, fmt::join(params, ", "));
}

}  // namespace

std::vector<OutgoingCall> CallBook::Matching(const std::string& service, const std::string& call) {
  for (OutgoingCall& made : take_()) calls_.push_back(std::move(made));
  std::vector<OutgoingCall> matching;
  for (const OutgoingCall& made : calls_) {
    if (made.service == service && (call.empty() || made.call == call)) matching.push_back(made);
  }
  return matching;
}

std::vector<std::string> CallBook::Names(const std::string& service, const std::string& call) {
  std::vector<std::string> names;
  for (const OutgoingCall& made : Matching(service, call)) names.push_back(made.name);
  return names;
}

std::vector<std::string> CallBook::Lines(const std::string& service, const std::string& call) {
  std::vector<std::string> lines;
  for (const OutgoingCall& made : Matching(service, call)) {
    // With no call given, "open" named "door" reads "open door". An empty name drops the space, so
    // parameters follow at once: "open(a=1)".
    lines.push_back((call.empty() ? made.call + (made.name.empty() ? "" : " ") : "") + Describe(made));
  }
  return lines;
}

void CallBook::Forget() {
  // Drains the calls not yet collected; clearing the list alone would let them turn up in the next
  // query.
  take_();
  calls_.clear();
}

}  // namespace kestrow
