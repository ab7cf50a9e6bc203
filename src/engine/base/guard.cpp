/*
 * Turns the exception being handled into one log line and a count. It must run inside a catch
 * block, because a bare rethrow is how it gets hold of the exception.
 */
#include "engine/base/guard.h"

#include "engine/base/fatal_error.h"
#include "engine/base/log.h"

namespace kestrow {
namespace {

int reported = 0;

std::string CurrentMessage() {
  try {
    throw;
  } catch (const FatalError&) {
    // Leaves ReportException too, before the count goes up or anything is logged.
    throw;
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "unknown exception";
  }
}

}  // namespace

void ReportException(std::string_view activity, const Object* origin) {
  const std::string message = CurrentMessage();
  ++reported;
  Log::Error("Exception in {}{}: {}", activity, origin ? " of " + origin->Describe() : "", message);
}

int ReportedExceptionCount() { return reported; }

}  // namespace kestrow
