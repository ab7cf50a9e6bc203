#include "engine/frame/frame_diary.h"

#include <thread>

namespace kestrow {
namespace {

/// The thread whose frames are written down. Work that other threads do for it is in the time that it waits.
std::thread::id& Writer() {
  static std::thread::id writer;
  return writer;
}

std::vector<FrameDiary::Entry>& Entries() {
  static std::vector<FrameDiary::Entry> entries;
  return entries;
}

}  // namespace

void FrameDiary::Open(bool open) {
  open_ = open;
  Writer() = std::this_thread::get_id();
  Entries().clear();
}

void FrameDiary::Note(std::string what, double ms) {
  if (open_ && std::this_thread::get_id() == Writer()) Entries().push_back({std::move(what), ms});
}

std::vector<FrameDiary::Entry> FrameDiary::Take() { return std::exchange(Entries(), {}); }

}  // namespace kestrow
