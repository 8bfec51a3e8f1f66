/*
 * Turns presses and drags on a track into a value from 0 to 1, and shows it by moving the handle's
 * anchors. A press stores where the handle is held, and drags subtract that, so a held handle does
 * not jump. Pointer and code both change the value through SetValue.
 */
#include "engine/ui/widgets/Scrollbar.h"

#include "engine/content/Describe.h"

namespace Engine {

ENGINE_DESCRIBE(Scrollbar, Widget, "Engine.Scrollbar") {
    type.Field("handle", &Scrollbar::_handle);
    type.Field("axis", &Scrollbar::_axis);
    type.Field("value", &Scrollbar::_value);
    type.Field("size", &Scrollbar::_size);
}

void Scrollbar::SetValue(float value) {
    if (std::exchange(_value, value) != value) {
        PlaceHandle();
        _valueChanged.Emit(value);
    }
}

void Scrollbar::SetSize(float size) {
    _size = Math::Clamp01(size);
    PlaceHandle();
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    Widget::OnPointerDown(event);
    if (const std::optional<float> place = PlaceOnTrack(event)) {
        _grip = *place - HandleStart();
        // A press beside the handle takes hold of its middle and moves it at once.
        if (_grip < 0 || _grip > _size) {
            _grip = _size / 2;
            OnDrag(event);
        }
    }
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    if (const std::optional<float> place = PlaceOnTrack(event); place && _size < 1) {
        // The handle's start travels over only 1 - _size of the track: size 0.2, grip 0.1 and a
        // pointer at 0.5 give 0.4 / 0.8 = 0.5. A handle that fills the track has no travel and
        // would divide by zero.
        SetValue(Math::Clamp01((*place - _grip) / (1 - _size)));
    }
}

void Scrollbar::PlaceHandle() const {
    if (_handle) {
        Vec2 min(0);
        Vec2 max(1);
        min[_axis] = HandleStart();
        max[_axis] = HandleStart() + _size;
        _handle->SetAnchors(min, max);
    }
}

std::optional<float> Scrollbar::PlaceOnTrack(const PointerEvent& event) const {
    const Handle<RectTransform> track = _handle ? _handle->Parent().As<RectTransform>() : GetComponent<RectTransform>();
    const std::optional<Vec2> local = track ? track->ScreenToLocal(event.position) : std::nullopt;
    if (!Accepts(event) || !local || track->Size()[_axis] <= 0) {
        return std::nullopt;
    }
    return (*local - track->LocalRect().Min())[_axis] / track->Size()[_axis];
}

} // namespace Engine
