/*
 * Sends real requests to a server on this machine and checks what comes back. Send returns at
 * once; the answer arrives later, on the main thread, while the engine's frames run, so the tests
 * have to keep the engine going until it is there.
 */
#include "platform/http/curl_http.h"

#include "support/engine_fixture.h"
#include "support/game/loopback_server.h"

namespace kestrow {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class CurlHttpTest : public EngineFixture {
 protected:
  HttpResponse Fetch(HttpRequest request) {
    std::vector<HttpResponse> answers;
    http->Send(std::move(request), [&, main = std::this_thread::get_id()](const HttpResponse& response) {
      EXPECT_EQ(std::this_thread::get_id(), main);
      answers.push_back(response);
    });
    EXPECT_TRUE(answers.empty()) << "answered inside the call";
    RunInRealTimeUntil(engine, [&] { return !answers.empty(); });
    // A few more frames, so that a second answer to the same request would be caught.
    RunFrames(3);
    EXPECT_EQ(answers.size(), 1u);
    return answers.at(0);
  }

  std::optional<CurlHttp> http{std::in_place};
};

TEST_F(CurlHttpTest, PostsItsHeadersAndBody) {
  LoopbackServer server(LoopbackServer::Reply(200, "hello"));
  // The header's value is cut at its line break, so what follows can't become a header of its own.
  const HttpResponse response = Fetch(
      {.url = server.Url("/v1?a=b"), .headers = {{"Authorization", "Key 7\r\nSmuggled: 1"}}, .body = "{}"});
  EXPECT_TRUE(response.Ok());
  EXPECT_EQ(response.body, "hello");
  EXPECT_THAT(server.Request(),
              AllOf(testing::StartsWith("POST /v1?a=b "), HasSubstr("Authorization: Key 7\r\n"),
                    Not(HasSubstr("Smuggled")), testing::EndsWith("\r\n\r\n{}")));
}

TEST_F(CurlHttpTest, ReportsEveryWayOfFailing) {
  const std::string replies[] = {LoopbackServer::Reply(503, "busy"), "", "not HTTP at all",
                                 "HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\ncut short",
                                 "HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\n\r\n"};
  for (const std::string& reply : replies) {
    const LoopbackServer server(reply);
    EXPECT_FALSE(Fetch({.url = server.Url()}).Ok()) << reply;
  }
  // The server is a temporary, gone by the end of this statement, so its address is left with
  // nobody behind it.
  const std::string nobodyListens = LoopbackServer({}).Url();
  EXPECT_FALSE(Fetch({.url = nobodyListens}).Ok());
  EXPECT_FALSE(Fetch({.url = "file:///etc/passwd"}).Ok());

  const LoopbackServer silent({});
  EXPECT_THAT(Fetch({.url = silent.Url(), .timeout = 0.1f}).error, HasSubstr("Timeout"));
}

TEST_F(CurlHttpTest, QuittingDoesNotWaitForAnAnswer) {
  const LoopbackServer silent({});
  http->Send({.url = silent.Url(), .timeout = 60}, [](const HttpResponse&) { ADD_FAILURE(); });
  RunFrames(2);
  const auto start = std::chrono::steady_clock::now();
  // The request may wait 60 s, so finishing within 5 shows that it was dropped. The frames after
  // it would bring out a late callback, which fails the test.
  http.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  RunFrames(2);
}

}  // namespace
}  // namespace kestrow
