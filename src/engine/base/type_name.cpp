/*
 * Demangles a type's name and strips the namespace markers wherever they occur, template arguments
 * included.
 */
#include "engine/base/type_name.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace kestrow {

std::string TypeName(const std::type_info& type) {
  // The demangler allocates with malloc, hence free; on failure it gives null and the raw name is
  // used.
  const std::unique_ptr<char, void (*)(void*)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  std::string name = readable ? readable.get() : type.name();
  for (const std::string_view noise : {"kestrow::", "(anonymous namespace)::"}) {
    for (std::size_t at; (at = name.find(noise)) != std::string::npos;) name.erase(at, noise.size());
  }
  return name;
}

}  // namespace kestrow
