#include "engine/base/event.h"

namespace kestrow {

template class Event<>;

}  // namespace kestrow
