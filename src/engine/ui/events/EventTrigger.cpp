/*
 * Passes each pointer event to the authored calls and the stream of its type.
 */
#include "engine/ui/events/EventTrigger.h"

#include "engine/content/Describe.h"

namespace Engine {

ENGINE_DESCRIBE(EventTrigger, Behaviour, "Engine.EventTrigger") {
    type.Field("on", &EventTrigger::_calls);
}

Observable<PointerEvent> EventTrigger::Stream(SceneObject& object, PointerEventType type) {
    // The enum value indexes both arrays, so a stream exists for each type from the start.
    return object.GetOrAddComponent<EventTrigger>()->_streams.at(static_cast<std::size_t>(type));
}

void EventTrigger::Raise(PointerEventType type, const PointerEvent& event) {
    const auto index = static_cast<std::size_t>(type);
    _calls.byType.at(index).Invoke();
    _streams.at(index).EmitGuarded(event);
}

} // namespace Engine
