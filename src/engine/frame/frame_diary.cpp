#include "engine/frame/frame_diary.h"

namespace kestrow {
namespace {

std::vector<FrameDiary::Entry>& Entries() {
  static std::vector<FrameDiary::Entry> entries;
  return entries;
}

}  // namespace

void FrameDiary::Open(bool open) {
  open_ = open;
  Entries().clear();
}

void FrameDiary::Note(std::string what, double ms) {
  if (open_) Entries().push_back({std::move(what), ms});
}

std::vector<FrameDiary::Entry> FrameDiary::Take() { return std::exchange(Entries(), {}); }

}  // namespace kestrow
