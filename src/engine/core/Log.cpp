/*
 * Turns messages and exceptions into a LogMessage and passes each through Publish, which prints a
 * plain line to the console and then hands the untouched message to the listeners. The switch, the
 * console function and the subject sit together in one Logger, fetched through RunState on each
 * use.
 */
#include "engine/core/Log.h"

#include "engine/content/TypeInfo.h"
#include "engine/core/RunState.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace Engine::Log {

namespace {

// Tested by exclusion because the numbers don't follow severity: Exception is 4, above Log at 3.
bool IsError(LogType type) {
    return type != LogType::Log && type != LogType::Warning;
}

void Print(LogType type, const std::string& line) {
    std::FILE* stream = IsError(type) ? stderr : stdout;
    std::fprintf(stream, "%s\n", line.c_str());
    // Without the flush, a buffered line could be lost if the process died.
    std::fflush(stream);
}

struct Logger {
    bool enabled = true;
    /// Keeps a listener that logs from hearing itself for ever.
    bool announcing = false;
    Subject<LogMessage> messageLogged;
    std::function<void(LogType, const std::string&)> console = Print;
};

std::string WithoutRichText(std::string_view text) {
    constexpr std::array<std::string_view, 8> Tags{"<b>",     "</b>",     "<i>",    "</i>",
                                                   "<color=", "</color>", "<size=", "</size>"};
    std::string plain;
    while (!text.empty()) {
        const bool atTag = std::ranges::any_of(Tags, [&](std::string_view tag) { return text.starts_with(tag); });
        // A known tag goes up to its next '>', so "<color=red>Hi</color>" gives "Hi". With no '>'
        // left, or after an unknown "<", the character stays as text.
        if (const std::size_t end = atTag ? text.find('>') : text.npos; end != text.npos) {
            text.remove_prefix(end + 1);
        } else {
            plain += text.front();
            text.remove_prefix(1);
        }
    }
    return plain;
}

void Publish(const LogMessage& message) {
    Logger& logger = RunState<Logger>();
    if (logger.enabled || IsError(message.type)) {
        const std::string plain = WithoutRichText(message.text);
        logger.console(message.type, message.stackTrace.empty() ? plain : plain + "\n  " + message.stackTrace);
    }
    // A message logged by a listener finds the flag set: it still reaches the console, but no
    // listener hears it.
    if (!std::exchange(logger.announcing, true)) {
        logger.messageLogged.EmitGuarded(message);
        logger.announcing = false;
    }
}

// An exception_ptr can't be inspected directly, so it is rethrown and caught by type. It must not
// be null.
std::string TextOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "an exception of unknown type";
    }
}

std::string PlaceOf(Handle<Object> context) {
    const Handle<Component> component = context.As<Component>();
    return component ? fmt::format("in {} on '{}'", component->Type().FullName(), component->Owner().Path()) : "";
}

} // namespace

void Write(LogType type, std::string text, Handle<Object> context) {
    Publish({.type = type, .text = std::move(text), .context = context});
}

void Exception(const std::exception_ptr& error, Handle<Object> context) {
    // The place travels as the stack trace, so the console shows it indented on a second line.
    Publish({LogType::Exception, "Unhandled error: " + TextOf(error), PlaceOf(context), context});
}

void SetEnabled(bool enabled) {
    RunState<Logger>().enabled = enabled;
}

Observable<LogMessage> MessageLogged() {
    return RunState<Logger>().messageLogged;
}

void RedirectConsole(std::function<void(LogType, const std::string&)> console) {
    RunState<Logger>().console = std::move(console);
}

} // namespace Engine::Log
