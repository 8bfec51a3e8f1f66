#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/Namespaces.h"

namespace Vantoru::Gui {

class GuiControllerBase;
class GuiManager;

/// The modal shade under the top dialog; a click on it closes that dialog unless it is modal.
class Modal : public Behaviour {
    ENGINE_TYPE(Modal);

public:
    void Init(Handle<GuiManager> guiManager, Handle<GuiControllerBase> dialogController);
    /// Bound to the shade's click in its template.
    void OnClicked();

private:
    Handle<GuiManager> _guiManager;
    Handle<GuiControllerBase> _dialogController;
};

} // namespace Vantoru::Gui
