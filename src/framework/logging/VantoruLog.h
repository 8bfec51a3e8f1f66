#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Behaviour.h"
#include "framework/logging/ExtendedStack.h"

namespace Vantoru::Utils {

/// The studio logger: keeps the newest of the engine's messages for tools, and offers a logging facade whose gate
/// is shut in this game.
class VantoruLog : public Behaviour {
    ENGINE_TYPE(VantoruLog);

public:
    struct Message {
        LogType Type = LogType::Log;
        std::string Condition;
        std::string StackTrace;

        std::string ToString() const;
        std::string ToColoredString() const;
        bool operator==(const Message&) const = default;
    };

    static constexpr int c_BufferSize = 100;

    /// The load hook: starts capturing errors and switches the engine's logger off.
    static void Init();

    /// Newest first.
    static const ExtendedStack<Message>& CurrentMessages();
    static void Clear();
    /// An empty predicate accepts everything.
    void RemoveAll(const std::function<bool(const Message&)>& predicate);

    static bool GUIEnabled();
    static void SetGUIEnabled(bool value);
    static bool HandlingEnabled();
    static void SetHandlingEnabled(bool value);
    /// The most verbose kind that is captured. Exceptions always are.
    static LogType LogFilter();
    static void SetLogFilter(LogType kind);
    static void HandleLog(const std::string& condition, const std::string& stackTrace, LogType kind);

    static void Log(std::string message, Handle<Object> context = {});
    static void LogWarning(std::string message, Handle<Object> context = {});
    static void LogError(std::string message, Handle<Object> context = {});
    static void LogException(const std::exception_ptr& exception);

    template <class T>
        requires(!std::is_convertible_v<T, std::string>)
    static void Log(const T& message) {
        LogFormat("{}", message);
    }

    template <class... Args>
    static void LogFormat(fmt::format_string<const Args&...> format, const Args&... args) {
        CheckLog([&] { Log::Info(format, args...); });
    }

    template <class... Args>
    static void LogWarningFormat(fmt::format_string<const Args&...> format, const Args&... args) {
        CheckLog([&] { Log::Warning(format, args...); });
    }

    template <class... Args>
    static void LogErrorFormat(fmt::format_string<const Args&...> format, const Args&... args) {
        CheckLog([&] { Log::Error(format, args...); });
    }

    /// The gate through which every line of the facade passes. It lets nothing through.
    static void CheckLog(const std::function<void()>& /*write*/) {}

private:
    void WhenDestroyed() override { SetHandlingEnabled(false); }
};

} // namespace Vantoru::Utils
