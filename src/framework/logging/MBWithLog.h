#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/Namespaces.h"

namespace Druskel::Utilities {

/// A behaviour whose log lines start with its class name and carry its object as context.
class MBWithLog : public Behaviour {
    ENGINE_TYPE(MBWithLog);

public:
    std::string GetPrefix() const;

    void Log(std::string_view message) const;
    void LogWarning(std::string_view message) const;
    void LogError(std::string_view message) const;
};

} // namespace Druskel::Utilities
