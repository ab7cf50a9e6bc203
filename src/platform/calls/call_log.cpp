/*
 * Appends each call as a line to a file of limited size and hands a copy to every live recorder. A
 * running byte count decides when the file must be cut down to its newest lines before the next
 * write.
 */
#include "platform/calls/call_log.h"

#include <iterator>

namespace kestrow {
namespace {

/// The whole lines within the file's last `bytes`.
std::string LastLines(const std::filesystem::path& path, std::size_t bytes) {
  std::ifstream file(path, std::ios::binary);
  file.seekg(-static_cast<std::streamoff>(bytes), std::ios::end);
  std::string cutLine;
  // The seek usually lands inside a line, so everything up to the first line break is thrown away.
  if (!std::getline(file, cutLine)) return "";
  return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace

CallLog::CallLog(std::filesystem::path path, std::size_t maxBytes)
    : path_(std::move(path)), maxBytes_(maxBytes), file_(path_, std::ios::binary | std::ios::app) {
  std::error_code error;
  const std::size_t size = file_size(path_, error);
  if (!error) bytes_ = size;
}

void CallLog::Add(const OutgoingCall& call) {
  const std::string line = call.ToJson() + '\n';
  // A longer line could pass the limit even after a drop. With 1048576 bytes, up to 524288 are
  // kept and up to 524288 added. Recorders still get the calls that the file leaves out.
  if (line.size() <= maxBytes_ / 2) {
    if (bytes_ + line.size() > maxBytes_) DropOlderHalf();
    file_ << line << std::flush;
    bytes_ += line.size();
  }
  for (CallRecorder* recorder : recorders_) recorder->calls_.push_back(call);
}

void CallLog::DropOlderHalf() {
  const std::string kept = LastLines(path_, maxBytes_ / 2);
  // Truncates the file, so the lines to keep must have been read before this.
  file_ = std::ofstream(path_, std::ios::binary | std::ios::trunc);
  file_ << kept;
  bytes_ = kept.size();
}

}  // namespace kestrow
