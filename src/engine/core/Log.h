#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Handle.h"

#include <fmt/format.h>

#include <exception>
#include <string>

namespace Engine {

template <class T>
class Observable;

/// Filters compare these numbers, so they are fixed.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };
ENGINE_ENUM(LogType, Error, Assert, Warning, Log, Exception)

struct LogMessage {
    LogType type = LogType::Log;
    /// May hold rich-text tags.
    std::string text;
    /// Where it happened, when that is known.
    std::string stackTrace;
    Handle<Object> context;
};

namespace Log {

void Write(LogType type, std::string text, Handle<Object> context = {});

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Log, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Reports an exception that nobody handled.
void Exception(const std::exception_ptr& error, Handle<Object> context = {});

/// Runs `action`; an exception that leaves it is reported instead of passed on.
template <class Action>
void Guard(Action&& action, Handle<Object> context = {}) {
    try {
        action();
    } catch (...) {
        Exception(std::current_exception(), context);
    }
}

/// The logger switch: off keeps info and warnings from the console. Errors always reach it.
void SetEnabled(bool enabled);

/// Raised for every message, whatever the switch says.
Observable<LogMessage> MessageLogged();

/// Takes the place of stdout and stderr for the rest of the run.
void RedirectConsole(std::function<void(LogType, const std::string& line)> console);

} // namespace Log

} // namespace Engine
