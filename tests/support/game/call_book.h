#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/calls/outgoing_call.h"

namespace kestrow {

/// The outgoing calls since `Forget`, to be read any number of times.
class CallBook {
 public:
  /// `take` gives the calls that are new since it was last asked.
  explicit CallBook(std::function<std::vector<OutgoingCall>()> take) : take_(std::move(take)) {}

  /// Each as `name(a='text', b=1, c=1L, d=0.5f)`. Without `call`, all of the service's, each after its call.
  std::vector<std::string> Lines(const std::string& service, const std::string& call = "");
  std::vector<std::string> Names(const std::string& service, const std::string& call);
  void Forget();

 private:
  std::vector<OutgoingCall> Matching(const std::string& service, const std::string& call);

  std::function<std::vector<OutgoingCall>()> take_;
  std::vector<OutgoingCall> calls_;
};

}  // namespace kestrow
