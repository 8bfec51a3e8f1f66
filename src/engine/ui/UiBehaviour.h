#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

/// A behaviour whose object needs a `RectTransform`.
class UiBehaviour : public Behaviour {
    ENGINE_TYPE(UiBehaviour);

public:
    /// Throws `InvalidOperationError` on an object with a plain transform.
    RectTransform& GetRectTransform() const;

protected:
    void Validate() override;

    /// For setters of what the layout depends on.
    void InvalidateLayout() const;
};

/// The object's T if its own switch is on, whether the object is active or not; otherwise null.
template <class T>
T* EnabledComponent(const Component& beside) {
    T* found = beside.GetComponent<T>().Get();
    return found && found->Enabled() ? found : nullptr;
}

} // namespace Engine
