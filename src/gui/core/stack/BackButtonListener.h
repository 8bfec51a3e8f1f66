#pragma once

#include "engine/reactive/Subject.h"
#include "engine/scene/Behaviour.h"
#include "framework/Namespaces.h"

namespace Vantoru::Gui {

/// Turns the back key (Escape) into an event.
class BackButtonListener : public Behaviour {
    ENGINE_TYPE(BackButtonListener);

public:
    Observable<> OnBackButton() const { return _onBackButton; }

    /// While on, the key is ignored.
    bool DisableProcessing = false;

private:
    void EachFrame() override;

    Subject<> _onBackButton;
};

} // namespace Vantoru::Gui
