#pragma once

#include <functional>
#include <string>

// Prices in US dollars, by a file of exchange rates from the web. Currency codes are in any case.
namespace kestrow {

/// Answers only with a price; a failure is logged.
void GetCurrencyConversion(const std::string& currencyCode, float price, std::function<void(float)> callback);
/// Answers with -1 after a failure, and not at all when the file's rate is not above zero.
void ConvertCurrency(const std::string& currencyCode, float price, std::function<void(float)> callback);

}  // namespace kestrow
