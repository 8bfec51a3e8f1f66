/*
 * Declares a pressable widget whose authored event is invoked by a click and also offered to code
 * as an observable.
 */
#pragma once

#include "engine/content/AuthoredEvent.h"
#include "engine/ui/widgets/Widget.h"

namespace Engine {

class Button : public Widget {
    ENGINE_TYPE(Button);

public:
    /// After the authored calls.
    Observable<> Clicked() const { return _onClick.Invoked(); }

    void OnPointerClick(const PointerEvent& event) override;

private:
    AuthoredEvent _onClick;
};

} // namespace Engine
