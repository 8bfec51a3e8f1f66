/*
 * Collects the roots of trees whose layout is out of date and lays each out once per pass, however
 * many changes it had. `Invalidate` finds the root and stores it, `Update` runs the pass with the
 * listeners' stages around it, and `RebuildNow` does the work for one tree, at once if called
 * directly. All share one `LayoutState`, whose two flags stop a pass from starting within a pass
 * and a tree's arranging from invalidating it again.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/core/Log.h"
#include "engine/core/OrderedSet.h"
#include "engine/core/RunState.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/SizeFitter.h"

namespace Engine {

namespace {

struct LayoutState {
    OrderedSet<Handle<RectTransform>> invalidRoots;
    OrderedSet<Handle<RebuildListener>> listeners;
    bool updating = false;
    /// What a tree's own layout does to it is no reason to lay it out again.
    bool arranging = false;
};

/// The topmost of the groups that hold one another and the rectangle; the rectangle itself when it is in none.
RectTransform& LayoutRoot(RectTransform& rect) {
    const Handle<RectTransform> parent = rect.Parent().As<RectTransform>();
    return parent && EnabledComponent<LayoutGroup>(*parent) ? LayoutRoot(*parent) : rect;
}

// Goes from the parent down: a rectangle first gets its own fitted size, then its group places the
// children within that size, and only then do the children arrange theirs. Children without a
// group are walked too, as there may be groups further down.
void ArrangeTree(RectTransform& rect, UiAxis axis) {
    if (const std::optional<float> size = SizeFitter::FittedSize(rect, axis)) {
        rect.SetSize(axis, *size);
    }
    if (const LayoutGroup* group = EnabledComponent<LayoutGroup>(rect)) {
        group->Arrange(axis);
    }
    for (int i = 0; i < rect.ChildCount(); ++i) {
        if (auto* child = Cast<RectTransform>(rect.Child(i)); child && child->Owner().ActiveSelf()) {
            ArrangeTree(*child, axis);
        }
    }
}

// An inactive root is skipped and forgotten all the same; its layout behaviours invalidate it
// again when they are enabled. While a root is being arranged, `Invalidate` adds nothing to the
// set that this loop walks.
void RebuildInvalidRoots(LayoutState& state) {
    for (const Handle<RectTransform> root : state.invalidRoots) {
        if (root && root->Owner().ActiveInHierarchy()) {
            Layout::RebuildNow(*root);
        }
    }
    state.invalidRoots.Clear();
}

void Tell(const std::vector<Handle<RebuildListener>>& listeners, const auto& call) {
    for (const Handle<RebuildListener> listener : listeners) {
        // Checked right before the call, since an earlier listener may have destroyed this one.
        if (listener) {
            Log::Guard([&] { call(*listener); });
        }
    }
}

} // namespace

void Layout::Invalidate(RectTransform& rect) {
    LayoutState& state = RunState<LayoutState>();
    if (state.arranging || !rect.Owner().InScene()) {
        return;
    }
    // Asks for the components whether or not they are enabled, so that a group or fitter that has
    // just been switched off still gets its tree redone. A root with neither has nothing to lay
    // out.
    if (RectTransform& root = LayoutRoot(rect); root.GetComponent<LayoutGroup>() || root.GetComponent<SizeFitter>()) {
        state.invalidRoots.Add(root);
    }
}

void Layout::Update() {
    LayoutState& state = RunState<LayoutState>();
    if (std::exchange(state.updating, true)) {
        return;
    }
    // Before any layout, as the groups arrange themselves within the size that their canvas has.
    for (const Handle<Canvas> canvas : Canvas::All()) {
        canvas->FitToScreen();
    }
    // The pass works on a copy: a listener that registers during it waits for the next pass, and
    // one that unregisters during it is still called.
    const std::vector<Handle<RebuildListener>> listeners = state.listeners.ToVector();
    state.listeners.Clear();

    Tell(listeners, [](RebuildListener& listener) { listener.Rebuild(RebuildStage::PreLayout); });
    // Roots invalidated by the listeners before this are included; those invalidated by the later
    // stages stay for the next pass.
    RebuildInvalidRoots(state);
    Tell(listeners, [](RebuildListener& listener) { listener.Rebuild(RebuildStage::PostLayout); });
    Tell(listeners, [](RebuildListener& listener) { listener.LayoutComplete(); });
    Tell(listeners, [](RebuildListener& listener) { listener.GraphicUpdateComplete(); });
    state.updating = false;
}

void Layout::RebuildNow(RectTransform& rect) {
    LayoutState& state = RunState<LayoutState>();
    state.arranging = true;
    Log::Guard([&] {
        RectTransform& root = LayoutRoot(rect);
        // The whole tree gets its widths before any height, because the height of a wrapped text
        // follows from its width.
        for (const UiAxis axis : UiAxes) {
            ArrangeTree(root, axis);
            // The walk from the root passes over a rectangle that is switched off.
            if (&root != &rect && !rect.Owner().ActiveInHierarchy()) {
                ArrangeTree(rect, axis);
            }
        }
    });
    state.arranging = false;
}

bool Layout::InProgress() {
    return RunState<LayoutState>().updating;
}

void Layout::Register(Handle<RebuildListener> listener) {
    RunState<LayoutState>().listeners.Add(listener);
}

void Layout::Unregister(Handle<RebuildListener> listener) {
    RunState<LayoutState>().listeners.Remove(listener);
}

Extent Layout::Measure(const RectTransform& rect, UiAxis axis) {
    // A graphic sets only the preferred size; without a group or a graphic all three stay 0 unless
    // the element sets them.
    Extent extent;
    if (const LayoutGroup* group = EnabledComponent<LayoutGroup>(rect)) {
        extent = group->Measure(axis);
    } else if (const Graphic* graphic = EnabledComponent<Graphic>(rect)) {
        extent.preferred = graphic->PreferredSize(axis);
    }
    const LayoutElement* element = EnabledComponent<LayoutElement>(rect);
    return element ? element->Override(extent, axis) : extent;
}

} // namespace Engine
