/*
 * Interface for reporting that a named progression has started, completed or failed;
 * implementations decide where the report goes.
 */
#pragma once

#include "engine/core/Enum.h"

namespace Engine {

enum class ProgressionStatus { Start, Complete, Fail };
ENGINE_ENUM(ProgressionStatus, Start, Complete, Fail)

class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void SendProgression(ProgressionStatus status, const std::string& progression) = 0;
};

} // namespace Engine
