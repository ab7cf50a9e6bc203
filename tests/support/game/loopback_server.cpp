/*
 * Listens on a loopback port that the system picks and, when given a reply, answers one connection
 * on a second thread while the test runs its frames. The request comes back through a future, and
 * the destructor waits for that thread before it closes the socket.
 */
#include "support/game/loopback_server.h"

#include <cstdlib>
#include <system_error>
#include <thread>

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kestrow {
namespace {

bool IsWhole(const std::string& request) {
  const std::size_t headEnd = request.find("\r\n\r\n");
  if (headEnd == std::string::npos) return false;
  const std::string field = "Content-Length: ";
  const std::size_t length = request.find(field);
  // An absent field gives npos, which is not below headEnd, so the body counts as empty. The same
  // test ignores the field's text when it first occurs in the body.
  const std::size_t bodySize = length < headEnd ? std::stoul(request.substr(length + field.size())) : 0;
  // The 4 is the length of the blank line's "\r\n\r\n": with headEnd at 50 and a body of 10, the
  // request is whole at 64 bytes.
  return request.size() >= headEnd + 4 + bodySize;
}

std::string Serve(int listener, const std::string& reply) {
  const int client = accept(listener, nullptr, nullptr);
  if (client < 0) return {};
  std::string request;
  char block[1024];
  // A request may arrive in pieces. Reading also stops when the client closes or the read fails,
  // and what came so far is kept.
  for (ssize_t size; !IsWhole(request) && (size = read(client, block, sizeof block)) > 0;)
    request.append(block, size);
  // With MSG_NOSIGNAL a client that has hung up causes an error here, not a SIGPIPE that could end
  // the process.
  send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
  close(client);
  return request;
}

}  // namespace

std::string LoopbackServer::Reply(int status, const std::string& body) {
  return fmt::format("HTTP/1.1 {} Status\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
}

LoopbackServer::LoopbackServer(std::optional<std::string> reply) : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
  setenv("no_proxy", "127.0.0.1", 1);
  // The port is left at 0, so bind picks a free one and getsockname writes it back here.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  if (bind(socket_, generic, size) != 0 || listen(socket_, 1) != 0 ||
      getsockname(socket_, generic, &size) != 0) {
    throw std::system_error(errno, std::generic_category(), "loopback server");
  }
  port_ = ntohs(address.sin_port);
  if (reply) request_ = std::async(std::launch::async, Serve, socket_, *reply);
}

LoopbackServer::~LoopbackServer() {
  shutdown(socket_, SHUT_RDWR);  // Wakes a server that nobody called.
  if (request_.valid()) request_.wait();
  close(socket_);
}

std::string LoopbackServer::Url(const std::string& path) const {
  return fmt::format("http://127.0.0.1:{}{}", port_, path);
}

bool RunInRealTimeUntil(Engine& engine, const std::function<bool()>& done) {
  for (int frame = 0; frame < 600 && !done(); ++frame) {
    std::this_thread::sleep_for(std::chrono::microseconds(16'667));
    engine.Frame();
  }
  return done();
}

}  // namespace kestrow
