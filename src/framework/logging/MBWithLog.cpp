/*
 * Sends all three log levels through one function, which puts the class prefix before the message
 * and passes the owner along as context.
 */
#include "framework/logging/MBWithLog.h"

#include "engine/content/Describe.h"
#include "engine/core/Log.h"

namespace Druskel::Utilities {

namespace {

void Write(const MBWithLog& source, LogType type, std::string_view message) {
    // Owner() is asked for only while the id still leads to a live object; a line logged after
    // that goes out without context.
    const bool alive = static_cast<bool>(Handle<Object>::Unchecked(source.Id()));
    Log::Write(type, source.GetPrefix().append(message), alive ? &source.Owner() : nullptr);
}

} // namespace

ENGINE_DESCRIBE(MBWithLog, Behaviour, "Druskel.Utilities.MBWithLog") {}

std::string MBWithLog::GetPrefix() const {
    return fmt::format("<b>[{}]:</b> ", Type().Name());
}

void MBWithLog::Log(std::string_view message) const {
    Write(*this, LogType::Log, message);
}

void MBWithLog::LogWarning(std::string_view message) const {
    Write(*this, LogType::Warning, message);
}

void MBWithLog::LogError(std::string_view message) const {
    Write(*this, LogType::Error, message);
}

} // namespace Druskel::Utilities
