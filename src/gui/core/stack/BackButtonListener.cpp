/*
 * Polls the back key once per frame and emits the event on a press, unless processing is disabled.
 */
#include "gui/core/stack/BackButtonListener.h"

#include "engine/content/Describe.h"
#include "engine/platform/Input.h"

namespace Vantoru::Gui {

ENGINE_DESCRIBE(BackButtonListener, Behaviour, "Vantoru.Gui.BackButtonListener") {}

void BackButtonListener::EachFrame() {
    if (!DisableProcessing && Input::WasPressed(Key::Escape)) {
        _onBackButton.Emit();
    }
}

} // namespace Vantoru::Gui
