#include "engine/base/object.h"

#include <deque>
#include <vector>

#include "engine/base/handle.h"
#include "engine/base/type_name.h"

namespace kestrow {
namespace {

struct SlotTable {
  /// A deque, because handles point into it; beside the objects, since a handle reads its slot first.
  std::deque<std::uint32_t, LargePageAllocator<std::uint32_t>> generations;
  std::vector<std::uint32_t*> vacant;
};

/// Never destroyed: handles in statics may be read while the process exits.
SlotTable& Slots() {
  static SlotTable& table = *new SlotTable;
  return table;
}

std::uint32_t* TakeSlot() {
  SlotTable& table = Slots();
  if (table.vacant.empty()) return &table.generations.emplace_back(0);
  std::uint32_t* slot = table.vacant.back();
  table.vacant.pop_back();
  return slot;
}

}  // namespace

Object::Object() : slot_(TakeSlot()), generation_(*slot_) {}

Object::~Object() { Retire(); }

void Object::Retire() {
  if (!IsAlive()) return;
  ++*slot_;
  Slots().vacant.push_back(slot_);
}

std::string Object::Describe() const { return TypeName(typeid(*this)); }

void ThrowEmptyHandle(const std::type_info& pointerType) {
  std::string name = TypeName(pointerType);
  name.pop_back();
  throw EmptyHandleError("used an empty Handle<" + name + ">");
}

}  // namespace kestrow
