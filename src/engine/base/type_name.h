#pragma once

#include <string>
#include <typeinfo>

namespace kestrow {

/// A type as the source spells it, without our namespace. For messages only.
std::string TypeName(const std::type_info& type);

}  // namespace kestrow
