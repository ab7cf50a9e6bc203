/*
 * Gives names to common HTTP error statuses and checks web addresses with curl's own URL parser,
 * without any network access.
 */
#include "platform/http/http.h"

#include <memory>

#include <curl/curl.h>

namespace kestrow {

std::string StatusName(int status) {
  switch (status) {
    case 400: return "BadRequest";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "NotFound";
    case 408: return "RequestTimeout";
    case 429: return "TooManyRequests";
    case 500: return "InternalServerError";
    case 502: return "BadGateway";
    case 503: return "ServiceUnavailable";
    case 504: return "GatewayTimeout";
    // Any other status becomes its digits, so 418 gives "418".
    default: return std::to_string(status);
  }
}

bool IsWebAddress(const std::string& url) {
  // The parser accepts other schemes too, such as ftp, so the prefix is checked first.
  if (!url.starts_with("http://") && !url.starts_with("https://")) return false;
  const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
  // The result is only whether it parses; the handle and its parts are freed on return.
  return curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
}

}  // namespace kestrow
