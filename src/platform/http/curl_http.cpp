/*
 * Runs each request on its own thread and brings the response back through a future. Send starts
 * the thread and posts a check, which repeats itself until the future is ready and then runs the
 * answer. Only the main-thread side touches the list of transfers; the worker works on its own
 * copy of the request. Destroying a transfer asks its thread to stop and joins it.
 */
#include "platform/http/curl_http.h"

#include <algorithm>
#include <memory>

#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/base/handle.h"
#include "engine/engine.h"

namespace kestrow {
namespace {

constexpr std::size_t kLargestBody = 8 << 20;
constexpr long kMostRedirects = 8;
constexpr int kStopCheckMilliseconds = 20;
constexpr int kFirstErrorStatus = 400;

// The release function is part of the type, so the pointer needs no deleter object at run time.
template <class T, auto release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(release), release>>;

std::size_t AppendToBody(const char* data, std::size_t, std::size_t size, std::string* body) {
  // curl takes any count other than the size it offered as a write error. The limit is 8388608
  // bytes, and the block that would pass it is not added.
  if (body->size() + size > kLargestBody) return 0;  // Ends the transfer with an error.
  body->append(data, size);
  return size;
}

Owned<curl_slist, curl_slist_free_all> HeaderList(const HttpRequest& request) {
  curl_slist* list = nullptr;
  for (const auto& [name, value] : request.headers) {
    // A value may come from remote configuration, and a line break in it would start another header.
    const std::string line = name + ": " + value.substr(0, value.find_first_of("\r\n"));
    // curl copies the line, so the temporary string may go.
    list = curl_slist_append(list, line.c_str());
  }
  return Owned<curl_slist, curl_slist_free_all>(list);
}

// curl keeps pointers to the request's body and to the response body, so both must stay in place
// until the transfer ends.
void Configure(CURL* easy, const HttpRequest& request, std::string& body) {
  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
  // curl takes 0 as no time limit, so a timeout of 0.0004 seconds, which truncates to 0, becomes 1
  // millisecond.
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.timeout * 1000)));
  // Keeps curl from using signals, which act on the whole process and not on one thread.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // Or a time-out would wait for a slow name lookup.
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendToBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
  if (!request.body) return;
  // An explicit size lets the body contain zero bytes, since curl would otherwise measure it with
  // strlen.
  curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
  curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body->data());
}

/// Like curl_easy_perform, but gives up at once when the game quits.
CURLcode Perform(CURL* easy, const std::stop_token& stop) {
  const Owned<CURLM, curl_multi_cleanup> multi(curl_multi_init());
  curl_multi_add_handle(multi.get(), easy);
  int count = 0;
  while (curl_multi_perform(multi.get(), &count) == CURLM_OK && count > 0 && !stop.stop_requested()) {
    // Wakes on network activity or after 20 milliseconds, which bounds how long a stop request
    // goes unnoticed.
    curl_multi_poll(multi.get(), nullptr, 0, kStopCheckMilliseconds, nullptr);
  }
  const CURLMsg* outcome = curl_multi_info_read(multi.get(), &count);
  // There is no message when the loop ended before the transfer did, so that counts as aborted.
  const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
  curl_multi_remove_handle(multi.get(), easy);
  return result;
}

HttpResponse Exchange(const std::stop_token& stop, const HttpRequest& request) {
  HttpResponse response;
  const auto headers = HeaderList(request);
  // Declared after the headers and the response, so it is destroyed before them and never points
  // at freed memory.
  const Owned<CURL, curl_easy_cleanup> easy(curl_easy_init());
  Configure(easy.get(), request, response.body);
  curl_easy_setopt(easy.get(), CURLOPT_HTTPHEADER, headers.get());

  const CURLcode result = Perform(easy.get(), stop);
  long status = 0;
  curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
  response.status = static_cast<int>(status);
  if (status >= kFirstErrorStatus) response.error = fmt::format("HTTP {}", status);
  // A transfer error replaces the status text: a 404 whose body breaks off reports the break,
  // though status stays 404.
  if (result != CURLE_OK) response.error = curl_easy_strerror(result);
  return response;
}

}  // namespace

void CurlHttp::Send(HttpRequest request, Answer answer) {
  // A static, so it runs once, before the first worker thread exists.
  [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  std::packaged_task<HttpResponse(std::stop_token, HttpRequest)> task(Exchange);
  // Braces evaluate from left to right, so the future is taken before the task moves into the
  // thread. The jthread passes its own stop token as the first argument.
  transfers_.push_front(
      {std::move(answer), task.get_future(), std::jthread(std::move(task), std::move(request))});
  CheckNextFrame(transfers_.begin());
}

void CurlHttp::CheckNextFrame(Transfers::iterator transfer) {
  // The handle turns null if this object is gone by then, and the iterator is not touched. List
  // iterators stay valid while other transfers come and go.
  Engine::Post([self = Handle(this), transfer] {
    if (self) self->Check(transfer);
  });
}

void CurlHttp::Check(Transfers::iterator transfer) {
  if (transfer->response.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
    return CheckNextFrame(transfer);
  // Taken out of the list before the answer runs, because the answer may send another request or
  // destroy this object. Nothing after it uses a member.
  Transfer finished = std::move(*transfer);
  transfers_.erase(transfer);
  finished.answer(finished.response.get());
}

}  // namespace kestrow
