/*
 * Passes remote and service lines on to the driver, the first word apart from the rest, and lists
 * the driver's outgoing calls as JSON.
 */
#include "playtest/command.h"

namespace kestrow::playtest {
namespace {

const Command kRemote("remote", [](Driver& driver, Arguments& arguments, Reply&) {
  const std::string key = arguments.Word();
  driver.Remote(key, arguments.Rest());
});

const Command kService("service", [](Driver& driver, Arguments& arguments, Reply&) {
  const std::string name = arguments.Word();
  driver.Service(name, arguments.Rest());
});

const Command kEvents("events", [](Driver& driver, Arguments& arguments, Reply& reply) {
  // Without a word the filter stays empty and every event is listed; otherwise the service must
  // match exactly.
  const std::string service = arguments.Any() ? arguments.Word() : "";
  reply["events"] = Reply::array();
  for (const OutgoingCall& event : driver.Events()) {
    if (service.empty() || event.service == service) reply["events"].push_back(Reply::parse(event.ToJson()));
  }
});

}  // namespace
}  // namespace kestrow::playtest
