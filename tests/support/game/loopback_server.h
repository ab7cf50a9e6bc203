#pragma once

#include <functional>
#include <future>
#include <optional>
#include <string>

#include "engine/engine.h"

namespace kestrow {

/// A real HTTP server on 127.0.0.1 that takes one request.
class LoopbackServer {
 public:
  /// A well-formed reply.
  static std::string Reply(int status, const std::string& body);

  /// Sends `reply` byte for byte and hangs up. Without one it lets the client wait.
  explicit LoopbackServer(std::optional<std::string> reply);
  ~LoopbackServer();

  std::string Url(const std::string& path = "/") const;
  /// The request as it arrived. Call it once, after the client has had its answer.
  std::string Request() { return request_.get(); }

 private:
  int socket_;
  int port_ = 0;
  std::future<std::string> request_;
};

/// Runs frames at the pace of real time until `done`, for ten seconds at most.
bool RunInRealTimeUntil(Engine& engine, const std::function<bool()>& done);

}  // namespace kestrow
