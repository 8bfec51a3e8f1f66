/*
 * Captures engine log messages in a bounded buffer and offers static access to it. Its state sits
 * in one Capture reached through RunState, not in the component, so the static methods need no
 * instance. A message travels from the engine's log through the subscription to HandleLog, which
 * applies the filter before storing it. The component that Init creates ties the capture to its
 * own life: its destruction ends the subscription.
 */
#include "framework/logging/VantoruLog.h"

#include "engine/content/Describe.h"
#include "engine/core/RunState.h"
#include "engine/reactive/Observable.h"

namespace Vantoru::Utils {

namespace {

struct Capture {
    // Holds 100 messages; pushing the 101st at the front drops the oldest at the back.
    ExtendedStack<VantoruLog::Message> s_CurrentMessages{VantoruLog::c_BufferSize};
    LogType filter = LogType::Error;
    bool guiEnabled = false;
    // The subscription to the engine's log. Whether it is active is the answer to HandlingEnabled.
    Disposable handler;
};

std::string_view ColorOf(LogType kind) {
    switch (kind) {
    case LogType::Error:
    case LogType::Exception: return "red";
    case LogType::Warning: return "yellow";
    default: return "gray";
    }
}

} // namespace

ENGINE_DESCRIBE(VantoruLog, Behaviour, "Vantoru.Utils.VantoruLog") {}

std::string VantoruLog::Message::ToString() const {
    return fmt::format("[{}] {} : {}", EnumName(Type), Condition, StackTrace);
}

std::string VantoruLog::Message::ToColoredString() const {
    return fmt::format("<color={}>{}</color>", ColorOf(Type), ToString());
}

void VantoruLog::Init() {
    const Handle<SceneObject> object = SceneObject::Create("VantoruLog [Created in runtime]");
    object->AddComponent<VantoruLog>();
    object->KeepAcrossScenes();
    Clear();
    SetHandlingEnabled(true);
    SetLogFilter(LogType::Error);
    SetGUIEnabled(false);
    Log::SetEnabled(false);
}

const ExtendedStack<VantoruLog::Message>& VantoruLog::CurrentMessages() {
    return RunState<Capture>().s_CurrentMessages;
}

void VantoruLog::Clear() {
    RunState<Capture>().s_CurrentMessages.Clear();
}

void VantoruLog::RemoveAll(const std::function<bool(const Message&)>& predicate) {
    // Erases by value. Messages equal in kind, text and trace are interchangeable, so it does not
    // matter which of them goes first.
    RunState<Capture>().s_CurrentMessages.RemoweAll(predicate);
}

bool VantoruLog::GUIEnabled() {
    return RunState<Capture>().guiEnabled;
}

void VantoruLog::SetGUIEnabled(bool value) {
    RunState<Capture>().guiEnabled = value;
}

bool VantoruLog::HandlingEnabled() {
    return RunState<Capture>().handler.IsActive();
}

void VantoruLog::SetHandlingEnabled(bool value) {
    Disposable& handler = RunState<Capture>().handler;
    // Ends any present subscription before a new one starts, so enabling twice does not store each
    // message twice.
    handler.Dispose();
    if (value) {
        handler = Log::MessageLogged().Subscribe(
            [](const LogMessage& message) { HandleLog(message.text, message.stackTrace, message.type); });
    }
}

LogType VantoruLog::LogFilter() {
    return RunState<Capture>().filter;
}

void VantoruLog::SetLogFilter(LogType kind) {
    RunState<Capture>().filter = kind;
}

void VantoruLog::HandleLog(const std::string& condition, const std::string& stackTrace, LogType kind) {
    // The comparison relies on LogType running from severe to verbose: with the filter at Error, a
    // warning is dropped. Exceptions have their own test and pass at any setting.
    if (kind == LogType::Exception || kind <= LogFilter()) {
        RunState<Capture>().s_CurrentMessages.Push({kind, condition, stackTrace});
    }
}

void VantoruLog::Log(std::string message, Handle<Object> context) {
    // CheckLog ignores the lambda, so nothing is written and the message is not even moved.
    CheckLog([&] { Log::Write(LogType::Log, std::move(message), context); });
}

void VantoruLog::LogWarning(std::string message, Handle<Object> context) {
    CheckLog([&] { Log::Write(LogType::Warning, std::move(message), context); });
}

void VantoruLog::LogError(std::string message, Handle<Object> context) {
    CheckLog([&] { Log::Write(LogType::Error, std::move(message), context); });
}

void VantoruLog::LogException(const std::exception_ptr& exception) {
    CheckLog([&] { Log::Exception(exception); });
}

} // namespace Vantoru::Utils
