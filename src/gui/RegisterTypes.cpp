/*
 * Adds the GUI's classes to the caller's type registry, after passing the same registry to the
 * framework below, so one call covers both layers. The list is written by hand and grouped by
 * area: base objects, controllers, the screen stack, pooling, canvases and toasts, then the
 * components offered to scenes and templates. Including a header registers nothing by itself; a
 * new type needs its own entry in an Add call.
 */
#include "gui/RegisterTypes.h"

#include "framework/RegisterTypes.h"
#include "gui/carousel/CarouselChatScroller.h"
#include "gui/carousel/CarouselHorizontalScroller.h"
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
#include "gui/effects/GuiEffect.h"
#include "gui/effects/GuiEffectState.h"
#include "gui/effects/SkipDesaturate.h"
#include "gui/scrollers/CustomHorizontalScroller.h"
#include "gui/support/CustomOutline.h"
#include "gui/support/LabelPopupFx.h"
#include "gui/support/RewardAnimator.h"
#include "gui/support/RewardFX.h"
#include "gui/support/SafeArea.h"
#include "gui/support/UIWindowPopupFx.h"
#include "gui/tabs/DialogTabsManager.h"

namespace Vantoru::Gui {

void RegisterTypes(TypeRegistry& types) {
    Tarnwick::Common::RegisterTypes(types);

    types.Add<BaseGameObject, TriggerGameObject, UI::UICanvasGroupBase>();
    types.Add<GuiControllerBase, GuiController, GuiPopupTweener>();
    types.Add<GuiManager, BackButtonListener, Modal>();
    types.Add<GuiPool::PoolComponent, GuiPool::PoolManager>();
    // CanvasBase has no include of its own above and arrives through another header, as
    // GuiControllerBase does; keep that in mind when trimming includes.
    types.Add<Canvases::CanvasBase, Canvases::StaticCanvas, Canvases::DynamicCanvas>();
    types.Add<Utils::GentleAnimation>();
    types.Add<Controllers::ScreenMessage, Controllers::Elements::MessageElement>();
    types.Add<Controllers::Elements::ConnectionElement, Controllers::Elements::ConnectingIcon>();

    // Complete components that scenes and templates may place; the game's own screens do not.
    types.Add<Utils::Desaturate::SkipDesaturate, Utils::GuiEffect, Utils::GuiEffectState>();
    types.Add<DialogTabsManager, Controllers::Elements::DialogTab>();
    types.Add<CustomHorizontalScroller>();
    // These are the scrollers that the Carousel template binds to. The template itself is an
    // ordinary class constructed in code with a scroller handle, so it has no entry here.
    types.Add<Carousels::CarouselScroller, Carousels::CarouselHorizontalScroller, Carousels::CarouselVerticalScroller,
              Carousels::CarouselChatScroller>();
    // These four sit in a Tarnwick namespace although their headers are under gui/support, so they
    // are listed here with the GUI.
    types.Add<Tarnwick::Common::Modules::UI::SafeArea, Tarnwick::Common::Modules::UI::LabelPopupFx,
              Tarnwick::Common::Modules::UI::UIWindowPopupFx, Tarnwick::Common::Modules::UI::CustomOutline>();
    types.Add<Tarnwick::Common::UI::RewardAnimator, Tarnwick::Common::UI::RewardFX>();
}

} // namespace Vantoru::Gui
