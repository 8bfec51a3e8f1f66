/*
 * Resolves authored calls to a target and a method while reading, so that `Invoke` has no names to
 * look up. It makes the calls in their authored order and then notifies the subscribers.
 */
#include "engine/content/AuthoredEvent.h"

#include "engine/content/Codec.h"
#include "engine/scene/Component.h"

namespace Engine {

void AuthoredEvent::Invoke() {
    for (const Call& call : _calls) {
        // A call whose target is gone is skipped, and the others still run.
        if (call.target) {
            call.method->call(*call.target);
        }
    }
    _invoked.Emit();
}

void Codec<AuthoredEvent>::Read(const ContentNode& node, AuthoredEvent& event) {
    event._calls.clear();
    for (const ContentNode& element : node.Elements()) {
        const std::string_view text = element.AsString();
        const std::size_t colon = text.find(':');
        const std::size_t dot = text.rfind('.');
        // "A/B:N.T.Open" splits at its last dot into the target "A/B:N.T" and the method "Open". A
        // last dot before the colon belongs to the path, so the method is missing.
        if (colon == text.npos || dot == text.npos || dot < colon) {
            element.FailExpecting(R"(a call like "<object path>:<Type>.<Method>")");
        }
        const Handle<Object> target = element.Resolve(text.substr(0, dot), TypeOf<Component>());
        const MethodInfo* method = target->Type().FindMethod(text.substr(dot + 1));
        if (!method) {
            element.Fail(fmt::format("{} has no method \"{}\"", target->Type().FullName(), text.substr(dot + 1)));
        }
        event._calls.push_back({target, method});
    }
}

void Codec<AuthoredEvent>::Copy(const AuthoredEvent& from, AuthoredEvent& to, const CopyMap& copies) {
    // Only the authored calls are copied, not the subscribers.
    to._calls = from._calls;
    for (AuthoredEvent::Call& call : to._calls) {
        call.target = copies(call.target);
    }
}

} // namespace Engine
