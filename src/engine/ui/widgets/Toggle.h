#pragma once

#include "engine/reactive/ReactiveProperty.h"
#include "engine/ui/widgets/Widget.h"

namespace Engine {

/// A switch that a click flips. It shows one object while it is on and another while it is off.
class Toggle : public Widget {
    ENGINE_TYPE(Toggle);

public:
    bool IsOn() const { return _isOn.Value(); }
    void SetOn(bool on);
    /// The state at once, then every change.
    Observable<bool> Values() const { return _isOn; }

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void WhenCreated() override { Show(IsOn()); }

private:
    void Show(bool on) const;

    ReactiveProperty<bool> _isOn;
    Handle<SceneObject> _onObject;
    Handle<SceneObject> _offObject;
};

} // namespace Engine
