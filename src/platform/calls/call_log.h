#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "platform/calls/outgoing_call.h"

namespace kestrow {

class CallRecorder;

/// Where outgoing calls end up instead of the network: a file of JSON lines that carries on from run to run.
/// A file that cannot be written loses its lines and nothing else.
class CallLog {
 public:
  static constexpr std::size_t kDefaultMaxBytes = 1 << 20;

  /// Before the file would pass `maxBytes`, its older half is dropped.
  explicit CallLog(std::filesystem::path path, std::size_t maxBytes = kDefaultMaxBytes);

  void Add(const OutgoingCall& call);

 private:
  friend class CallRecorder;
  void DropOlderHalf();

  std::filesystem::path path_;
  std::size_t maxBytes_;
  std::size_t bytes_ = 0;
  std::ofstream file_;
  std::vector<CallRecorder*> recorders_;
};

/// Collects the calls made while it lives. The log must outlive it.
class CallRecorder {
 public:
  explicit CallRecorder(CallLog& log) : log_(log) { log_.recorders_.push_back(this); }
  ~CallRecorder() { std::erase(log_.recorders_, this); }
  CallRecorder(const CallRecorder&) = delete;
  CallRecorder& operator=(const CallRecorder&) = delete;

  /// The calls since the last time, in order.
  std::vector<OutgoingCall> Take() { return std::exchange(calls_, {}); }

 private:
  friend class CallLog;
  CallLog& log_;
  std::vector<OutgoingCall> calls_;
};

}  // namespace kestrow
