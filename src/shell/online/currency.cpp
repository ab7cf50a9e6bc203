/*
 * Converts a price to dollars with a rate fetched from the web, handing the result to a callback.
 * ConvertCurrency passes -1 when no rate can be read; GetCurrencyConversion wraps it, logs that
 * failure and leaves its own callback uncalled.
 */
#include "shell/online/currency.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/data/record.h"
#include "platform/platform.h"
#include "platform/web/web.h"

namespace kestrow {
namespace {

// Negative, so that it cannot be mistaken for a converted price of zero or more.
constexpr float kFailed = -1;

std::string LowerCase(std::string code) {
  // std::tolower is undefined for negative values, which a plain char may hold, hence the cast to
  // unsigned.
  for (char& letter : code) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return code;
}

/// Units of that currency to the dollar.
std::optional<float> RateIn(const HttpResponse& response, const std::string& currencyCode) {
  if (!response.Ok()) {
    Log::Error("Error fetching currency data: {}", response.error);
    return std::nullopt;
  }
  try {
    // The table's keys are in lower case, so "EUR" is looked up as "eur".
    const Record rate = Record::Parse(response.body, "exchange rates")["usd"][LowerCase(currencyCode)];
    if (rate.Exists()) return rate.Float();
    Log::Error("Currency code {} not found in the JSON data.", currencyCode);
  } catch (const RecordError& error) {
    Log::Error("Error parsing JSON data: {}", error.what());
  }
  return std::nullopt;
}

}  // namespace

void GetCurrencyConversion(const std::string& currencyCode, float price,
                           std::function<void(float)> callback) {
  ConvertCurrency(currencyCode, price, [callback](float dollars) {
    if (dollars >= 0) return callback(dollars);
    Log::Error("Failed to convert currency.");
  });
}

void ConvertCurrency(const std::string& currencyCode, float price, std::function<void(float)> callback) {
  Web& web = Platform::Current().web;
  // Captured by copy, since the response may arrive after this function has returned.
  web.Send({.url = web.UrlOf(WebEndpoint::ExchangeRate)}, [=](const HttpResponse& response) {
    const std::optional<float> rate = RateIn(response, currencyCode);
    if (!rate) return callback(kFailed);
    // The rate is units to the dollar, so the price is divided: 50 at a rate of 2.5 is 20 dollars.
    // A quotient too large for a float becomes 0.
    if (*rate > 0) callback(std::isfinite(price / *rate) ? price / *rate : 0);
  });
}

}  // namespace kestrow
