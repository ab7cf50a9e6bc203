/*
 * Wraps file and asset reads as streams that start their work on Subscribe. A text file is read by
 * a worker thread, while DeliverWhenRead looks at the future from the main thread again and again
 * until it can complete or fail the subscriber. LoadTextFileAsync subscribes at once and adds a
 * logger to the task.
 */
#include "core/util/loading/load_utils.h"

#include <fstream>
#include <future>

#include "engine/base/log.h"
#include "engine/data/assets.h"
#include "engine/routine/delay.h"

namespace kestrow::LoadUtils {
namespace {

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::system_error(errno, std::generic_category(), path.string());
  return {std::istreambuf_iterator<char>(file), {}};
}

/// The main thread asks, rather than the worker telling, so a read can safely outlast the engine.
void DeliverWhenRead(const std::shared_future<std::string>& reading,
                     const AsyncCallbackAwaiter<std::string>& to) {
  const auto look = [=] {
    if (reading.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      return DeliverWhenRead(reading, to);
    }
    try {
      // `get` rethrows here what ReadText threw on the worker, so a file that did not open becomes
      // a failed task.
      to.Complete(reading.get());
    } catch (const std::system_error&) {
      to.Fail(std::current_exception());
    }
  };
  // Real time keeps the looks coming while game time is slowed or stopped.
  Delay(0, look, TimeBase::Real);
}

void LogFailure(const Task<std::string>& task) {
  try {
    // Asking for the result of a failed task throws its error, which is how the message is
    // reached.
    task.Result();
  } catch (const std::exception& error) {
    Log::Error("Error reading file: {}", error.what());
  }
}

}  // namespace

Stream<std::string> ReadTextFileAsync(std::filesystem::path path) {
  return Stream<std::string>([path](const auto& subscriber) {
    DeliverWhenRead(std::async(std::launch::async, ReadText, path), subscriber);
  });
}

Task<std::string> LoadTextFileAsync(std::filesystem::path path) {
  const Task<std::string> task = ReadTextFileAsync(std::move(path)).Subscribe();
  task.Then(LogFailure);
  return task;
}

Stream<std::optional<std::string>> LoadSingleProductAsync(std::string path) {
  return Stream<std::optional<std::string>>([path](const auto& subscriber) {
    // The asset is read within Subscribe, on the caller's thread.
    subscriber.Complete(assets::Exists(path) ? std::optional(assets::Read(path)) : std::nullopt);
  });
}

}  // namespace kestrow::LoadUtils
