/*
 * Writes each line to standard error, then calls the registered listeners in the order they were
 * constructed. A listener registers its own address and removes it when destroyed.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <vector>

namespace kestrow {
namespace {

std::vector<LogListener*>& Listeners() {
  static std::vector<LogListener*> listeners;
  return listeners;
}

std::string_view Prefix(LogLevel level) {
  return level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  std::fputs(fmt::format("{}{}\n", Prefix(level), message).c_str(), stderr);
  // Indexed, with the size read anew each turn, because a callback may add a listener and so
  // reallocate the vector.
  for (std::size_t i = 0; i < Listeners().size(); ++i) Listeners()[i]->callback_(level, message);
}

LogListener::LogListener(Callback callback) : callback_(std::move(callback)) { Listeners().push_back(this); }

LogListener::~LogListener() { std::erase(Listeners(), this); }

}  // namespace kestrow
