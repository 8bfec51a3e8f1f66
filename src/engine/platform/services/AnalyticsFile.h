#pragma once

#include "engine/platform/services/Analytics.h"

#include <filesystem>

namespace Engine {

/// Appends each event to "analytics.jsonl" as one line of JSON. Nothing leaves the device.
class AnalyticsFile final : public Analytics {
public:
    explicit AnalyticsFile(const std::filesystem::path& folder) : _file(folder / "analytics.jsonl") {}

    /// A failure is reported once, until an event is written again.
    void SendProgression(ProgressionStatus status, const std::string& progression) override;

private:
    std::filesystem::path _file;
    bool _failing = false;
};

} // namespace Engine
