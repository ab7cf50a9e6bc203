#pragma once

#include <future>
#include <list>
#include <thread>

#include "engine/base/object.h"
#include "platform/http/http.h"

namespace kestrow {

/// The real network, through libcurl. Each request has a thread, so that neither a name lookup nor a TLS
/// handshake holds up a frame; the threads touch nothing of the game. Destroying this abandons what is
/// still under way.
class CurlHttp final : public Http, public Object {
 public:
  void Send(HttpRequest request, Answer answer) override;

 private:
  struct Transfer {
    Answer answer;
    std::future<HttpResponse> response;
    std::jthread worker;
  };
  using Transfers = std::list<Transfer>;

  void CheckNextFrame(Transfers::iterator transfer);
  void Check(Transfers::iterator transfer);

  Transfers transfers_;
};

}  // namespace kestrow
