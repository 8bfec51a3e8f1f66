#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/Namespaces.h"

#include <fmt/format.h>

namespace Druskel::Utilities {

/// A behaviour whose log lines start with its class name and carry its object as context.
class MBWithLog : public Behaviour {
    ENGINE_TYPE(MBWithLog);

public:
    std::string GetPrefix() const;

    void Log(std::string_view message) const;
    void LogWarning(std::string_view message) const;
    void LogError(std::string_view message) const;

    /// Any other value is logged in its text form.
    template <class T>
        requires(!std::is_convertible_v<const T&, std::string_view>)
    void Log(const T& message) const {
        Log(fmt::to_string(message));
    }

    template <class T>
        requires(!std::is_convertible_v<const T&, std::string_view>)
    void LogWarning(const T& message) const {
        LogWarning(fmt::to_string(message));
    }

    template <class T>
        requires(!std::is_convertible_v<const T&, std::string_view>)
    void LogError(const T& message) const {
        LogError(fmt::to_string(message));
    }
};

} // namespace Druskel::Utilities
