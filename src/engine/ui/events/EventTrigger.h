#pragma once

#include "engine/content/AuthoredEvent.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/events/PointerHandlers.h"

namespace Engine {

enum class PointerEventType { Down, Up, Click, Exit, Enter, PotentialDrag, BeginDrag, Drag, EndDrag, Scroll };
ENGINE_ENUM(PointerEventType, Down, Up, Click, Exit, Enter, PotentialDrag, BeginDrag, Drag, EndDrag, Scroll)

/// Takes every pointer event on its object, so that none goes on to a parent, and hands it to authored calls and
/// then to subscribers.
class EventTrigger : public Behaviour, public PressHandler, public DragHandler, public ScrollHandler {
    ENGINE_TYPE(EventTrigger);

public:
    /// The object's events of that type, for as long as it lives. Adds a trigger to an object that has none.
    static Observable<PointerEvent> Stream(SceneObject& object, PointerEventType type);

    void OnPointerDown(const PointerEvent& event) override { Raise(PointerEventType::Down, event); }
    void OnPointerUp(const PointerEvent& event) override { Raise(PointerEventType::Up, event); }
    void OnPointerClick(const PointerEvent& event) override { Raise(PointerEventType::Click, event); }
    void OnPointerExit(const PointerEvent& event) override { Raise(PointerEventType::Exit, event); }
    void OnPointerEnter(const PointerEvent& event) override { Raise(PointerEventType::Enter, event); }
    void OnPotentialDrag(const PointerEvent& event) override { Raise(PointerEventType::PotentialDrag, event); }
    void OnBeginDrag(const PointerEvent& event) override { Raise(PointerEventType::BeginDrag, event); }
    void OnDrag(const PointerEvent& event) override { Raise(PointerEventType::Drag, event); }
    void OnEndDrag(const PointerEvent& event) override { Raise(PointerEventType::EndDrag, event); }
    void OnScroll(const PointerEvent& event) override { Raise(PointerEventType::Scroll, event); }

private:
    static constexpr std::size_t TypeCount = EnumEntries<PointerEventType>.size();

    struct AuthoredCalls {
        std::array<AuthoredEvent, TypeCount> byType;

        void Fields(auto& field) {
            for (const auto& [name, type] : EnumEntries<PointerEventType>) {
                field(name, byType[static_cast<std::size_t>(type)]);
            }
        }
    };

    void Raise(PointerEventType type, const PointerEvent& event);

    AuthoredCalls _calls;
    std::array<Subject<PointerEvent>, TypeCount> _streams;
};

} // namespace Engine
