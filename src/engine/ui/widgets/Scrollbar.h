#pragma once

#include "engine/reactive/Subject.h"
#include "engine/ui/widgets/Widget.h"

namespace Engine {

/// A handle that slides within its parent's rectangle. A press beside the handle brings it under the pointer.
class Scrollbar : public Widget, public DragHandler {
    ENGINE_TYPE(Scrollbar);

public:
    /// 0 at the left or bottom, 1 at the other end. Code may set it beyond them, as content that overshoots does.
    float Value() const { return _value; }
    void SetValue(float value);
    Observable<float> ValueChanged() const { return _valueChanged; }

    /// The handle's share of the track.
    float Size() const { return _size; }
    void SetSize(float size);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void WhenEnabled() override { PlaceHandle(); }

    float HandleStart() const { return Math::Clamp01(_value) * (1 - _size); }
    void PlaceHandle() const;
    /// The pointer's place as a share of the track; none when the event is to be ignored.
    std::optional<float> PlaceOnTrack(const PointerEvent& event) const;

    Handle<RectTransform> _handle;
    UiAxis _axis = Horizontal;
    float _value = 0;
    float _size = 0.2F;
    /// From the handle's start to where it is held, as a share of the track.
    float _grip = 0;
    Subject<float> _valueChanged;
};

} // namespace Engine
