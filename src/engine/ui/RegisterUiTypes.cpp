/*
 * Hands the UI component types to a `TypeRegistry` in a single call, grouped into canvas,
 * graphics, layout, and input and widget types. `UiBehaviour` is described as abstract and is in
 * none of the lists; only types that can sit on an object are. A new UI component joins the list
 * of its group.
 */
#include "engine/ui/RegisterUiTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/OpacityGroup.h"
#include "engine/ui/canvas/RectMask.h"
#include "engine/ui/canvas/UiRaycaster.h"
#include "engine/ui/events/EventTrigger.h"
#include "engine/ui/graphics/DropShadow.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayout.h"
#include "engine/ui/layout/SizeFitter.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/PagedScrollView.h"
#include "engine/ui/widgets/Scrollbar.h"
#include "engine/ui/widgets/Toggle.h"

namespace Engine {

void RegisterUiTypes(TypeRegistry& types) {
    types.Add<RectTransform, Canvas, CanvasScaler, OpacityGroup, RectMask, UiRaycaster>();
    types.Add<Image, Text, DropShadow>();
    types.Add<HorizontalLayout, VerticalLayout, GridLayout, LayoutElement, SizeFitter>();
    types.Add<EventTrigger, Button, Toggle, Scrollbar, PagedScrollView>();
}

} // namespace Engine
