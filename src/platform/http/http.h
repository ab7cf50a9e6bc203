#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kestrow {

struct HttpRequest {
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::optional<std::string> body;  ///< With a body the request is a POST, without one a GET.
  float timeout = 30;               ///< Real seconds for the whole exchange.
};

struct HttpResponse {
  int status = 0;  ///< 0 when no reply came.
  std::string body;
  std::string error;  ///< Why it failed: no connection, a time-out, a status of 400 or more. Else empty.

  bool Ok() const { return error.empty(); }
};

/// The way to the web.
class Http {
 public:
  using Answer = std::function<void(const HttpResponse&)>;

  virtual ~Http() = default;

  /// Returns at once. `answer` runs once, on the main thread, at the start of a later frame; it never runs
  /// if the game quits first. Whoever asked may be gone by then, so it captures handles.
  virtual void Send(HttpRequest request, Answer answer) = 0;
};

/// "NotFound" for 404; the number itself for a status that is rarely seen.
std::string StatusName(int status);

/// True for a well-formed absolute http or https address.
bool IsWebAddress(const std::string& url);

}  // namespace kestrow
