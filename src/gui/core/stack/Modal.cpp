/*
 * Turns a click on the shade into closing the dialog that `Init` last gave it.
 */
#include "gui/core/stack/Modal.h"

#include "engine/content/Describe.h"
#include "gui/core/controllers/GuiController.h"
#include "gui/core/stack/GuiManager.h"

namespace Vantoru::Gui {

ENGINE_DESCRIBE(Modal, Behaviour, "Vantoru.Gui.Modal") {
    type.Method("OnClicked", &Modal::OnClicked);
}

void Modal::Init(Handle<GuiManager> guiManager, Handle<GuiControllerBase> dialogController) {
    _guiManager = guiManager;
    _dialogController = dialogController;
}

void Modal::OnClicked() {
    // A modal `GuiController` ends here with nothing done and does not fall through to the
    // manager, which closes only controllers of other kinds.
    if (const Handle<GuiController> dialog = _dialogController.As<GuiController>()) {
        if (!dialog->IsModal) {
            dialog->Close();
        }
    } else if (_dialogController && _guiManager) {
        _guiManager->Close(_dialogController, true);
    }
}

} // namespace Vantoru::Gui
