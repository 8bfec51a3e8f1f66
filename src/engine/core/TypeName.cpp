/*
 * Demangles a type's name through the C++ ABI and puts a dot for each `::`.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Engine {

std::string FullNameOf(const std::type_info& type) {
    // The demangler allocates its result with malloc, hence `std::free`. It returns null on
    // failure, and then the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    std::string name = demangled ? demangled.get() : type.name();
    for (std::size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at)) {
        name.replace(at, 2, 1, '.');
    }
    return name;
}

} // namespace Engine
