#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

/// The name of any C++ type, with dots between its namespaces as in a type description.
std::string FullNameOf(const std::type_info& type);

} // namespace Engine
