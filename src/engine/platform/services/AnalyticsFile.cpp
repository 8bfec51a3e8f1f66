/*
 * Opens the file, appends and closes it again for every event, so no handle is held between
 * events.
 */
#include "engine/platform/services/AnalyticsFile.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace Engine {

void AnalyticsFile::SendProgression(ProgressionStatus status, const std::string& progression) {
    // Invalid UTF-8 is replaced, where the default handler would throw.
    const std::string quoted =
        nlohmann::json(progression).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::ofstream file(_file, std::ios::app);
    file << fmt::format(R"({{"status": "{}", "progression": {}}})", EnumName(status), quoted) << '\n' << std::flush;
    // The flush has already pushed the line out, so a failed write shows here.
    if (!file && !_failing) {
        Log::Error("Cannot write to {}", _file.string());
    }
    _failing = !file;
}

} // namespace Engine
