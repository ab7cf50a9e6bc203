/*
 * Threads draw indexes from one shared counter, so a slow call holds up only its own thread.
 */
#include "engine/base/all_cores.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace kestrow {

void OnAllCores(std::size_t count, const std::function<void(std::size_t)>& each) {
  const std::size_t workers = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8);
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    for (std::size_t i; (i = next++) < count;) each(i);
  };
  std::vector<std::future<void>> helpers;
  // Starts at 1 because the calling thread works too: a count of 3 with eight workers gives two
  // helpers.
  for (std::size_t i = 1; i < std::min(workers, count); ++i)
    helpers.push_back(std::async(std::launch::async, work));
  std::exception_ptr failure;
  try {
    work();
  } catch (...) {
    failure = std::current_exception();
    next = count;  // The helpers stop after the call in hand.
  }
  // The helpers use this frame's locals, so all are joined before returning; the first failure
  // seen is kept.
  for (std::future<void>& helper : helpers) {
    try {
      helper.get();
    } catch (...) {
      if (!failure) failure = std::current_exception();
      next = count;
    }
  }
  if (failure) std::rethrow_exception(failure);
}

}  // namespace kestrow
