#pragma once

#include "framework/utils/Singleton.h"

namespace Tarnwick::Common::InfoSystems::SystemImplementation {

/// "<full type name> (Singleton)".
std::string SingletonObjectName(const TypeInfo& type);

/// The framework's singleton, but for the name of the object that it creates.
template <class T>
using Singleton = Ombrix::Utilities::Singleton<T, SingletonObjectName>;

} // namespace Tarnwick::Common::InfoSystems::SystemImplementation
