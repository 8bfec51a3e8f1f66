/*
 * Flattens the canvas trees into one list of graphics, each with the sorting, tint, clip and input
 * state gathered on the way down to it. `Collect` walks the root canvases depth first and then
 * sorts; `Raycast` searches that same list from its end, so the pointer agrees with what is drawn.
 */
#include "engine/ui/canvas/GraphicStack.h"

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/OpacityGroup.h"
#include "engine/ui/canvas/RectMask.h"
#include "engine/ui/canvas/UiRaycaster.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/widgets/Widget.h"

#include <algorithm>

namespace Engine {

namespace {

void EnterCanvas(const Canvas& canvas, Surroundings& surroundings) {
    // A canvas that sorts for itself also drops the clip of the masks above it. Any other nested
    // canvas keeps both as inherited.
    if (canvas.OverrideSorting() || canvas.IsRoot()) {
        surroundings.sortingOrder = canvas.SortingOrder();
        surroundings.clip.reset();
    }
    if (const Handle<UiRaycaster> raycaster = canvas.GetComponent<UiRaycaster>()) {
        surroundings.hasRaycaster = raycaster->Enabled();
    }
}

// `surroundings` comes by value, so what a node changes reaches its descendants but not its
// siblings.
void CollectTree(Transform& node, Surroundings surroundings, std::vector<StackedGraphic>& stack) {
    if (const Handle<Canvas> canvas = node.GetComponent<Canvas>()) {
        if (!canvas->Enabled()) {
            // Ends the whole branch, nested canvases included.
            return;
        }
        EnterCanvas(*canvas, surroundings);
    }
    if (const OpacityGroup* group = EnabledComponent<OpacityGroup>(node)) {
        // Alphas multiply: 0.5 inside 0.5 leaves 0.25.
        surroundings.tint.a *= group->Alpha();
        surroundings.blocksInput &= group->BlocksInput();
    }
    if (const Handle<Widget> widget = node.GetComponent<Widget>()) {
        surroundings.tint = surroundings.tint * widget->Tint();
    }
    if (const RectTransform* rect = Cast<RectTransform>(node)) {
        if (EnabledComponent<RectMask>(node)) {
            const Rect bounds = rect->WorldBounds();
            // Runs after the canvas step, so a mask on the object of an overriding canvas still
            // clips. Nested masks narrow the clip to what they share.
            surroundings.clip = bounds.Intersection(surroundings.clip.value_or(bounds));
        }
        if (auto* graphic = EnabledComponent<Graphic>(node)) {
            stack.push_back({graphic, surroundings});
        }
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (node.Child(i).Owner().ActiveSelf()) {
            CollectTree(node.Child(i), surroundings, stack);
        }
    }
}

bool IsHit(const StackedGraphic& stacked, Vec2 screenPoint) {
    const auto& [graphic, surroundings] = stacked;
    return surroundings.hasRaycaster && surroundings.blocksInput && graphic->TakesPointer() &&
           (!surroundings.clip || surroundings.clip->Contains(screenPoint)) &&
           graphic->GetRectTransform().ContainsScreenPoint(screenPoint);
}

} // namespace

std::vector<StackedGraphic> GraphicStack::Collect() {
    std::vector<StackedGraphic> stack;
    for (const Handle<Canvas> canvas : Canvas::All()) {
        if (canvas->IsRoot()) {
            CollectTree(canvas->GetTransform(), {}, stack);
        }
    }
    // Must be stable: graphics of equal order keep their tree order, parents before children.
    std::ranges::stable_sort(stack, {}, [](const StackedGraphic& each) { return each.surroundings.sortingOrder; });
    return stack;
}

Handle<Graphic> GraphicStack::Raycast(Vec2 screenPoint) {
    const std::vector<StackedGraphic> stack = Collect();
    const auto hit = std::find_if(stack.rbegin(), stack.rend(),
                                  [&](const StackedGraphic& each) { return IsHit(each, screenPoint); });
    return hit == stack.rend() ? nullptr : hit->graphic;
}

} // namespace Engine
