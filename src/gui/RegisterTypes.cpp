#include "gui/RegisterTypes.h"

#include "framework/RegisterTypes.h"
#include "gui/core/animation/GentleAnimation.h"
#include "gui/core/base/BaseGameObject.h"
#include "gui/core/base/TriggerGameObject.h"
#include "gui/core/base/UICanvasGroupBase.h"
#include "gui/core/canvases/DynamicCanvas.h"
#include "gui/core/canvases/StaticCanvas.h"
#include "gui/core/controllers/GuiController.h"
#include "gui/core/controllers/GuiPopupTweener.h"
#include "gui/core/pool/PoolComponent.h"
#include "gui/core/pool/PoolManager.h"
#include "gui/core/stack/BackButtonListener.h"
#include "gui/core/stack/GuiManager.h"
#include "gui/core/stack/Modal.h"
#include "gui/core/toasts/ConnectingIcon.h"
#include "gui/core/toasts/ConnectionElement.h"
#include "gui/core/toasts/MessageElement.h"
#include "gui/core/toasts/ScreenMessage.h"

namespace Vantoru::Gui {

void RegisterTypes(TypeRegistry& types) {
    Tarnwick::Common::RegisterTypes(types);

    types.Add<BaseGameObject, TriggerGameObject, UI::UICanvasGroupBase>();
    types.Add<GuiControllerBase, GuiController, GuiPopupTweener>();
    types.Add<GuiManager, BackButtonListener, Modal>();
    types.Add<GuiPool::PoolComponent, GuiPool::PoolManager>();
    types.Add<Canvases::CanvasBase, Canvases::StaticCanvas, Canvases::DynamicCanvas>();
    types.Add<Utils::GentleAnimation>();
    types.Add<Controllers::ScreenMessage, Controllers::Elements::MessageElement>();
    types.Add<Controllers::Elements::ConnectionElement, Controllers::Elements::ConnectingIcon>();
}

} // namespace Vantoru::Gui
