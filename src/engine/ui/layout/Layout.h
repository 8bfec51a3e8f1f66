#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/UiAxis.h"

namespace Engine {

class RectTransform;

/// The room that something asks for along one axis.
struct Extent {
    float min = 0;
    /// Never below `min`.
    float preferred = 0;
    /// Its weight when spare room is shared out.
    float flexible = 0;
};

enum class RebuildStage { PreLayout, PostLayout };

/// For components that have work to do around a layout pass; see `Layout::Register`.
class RebuildListener {
public:
    virtual void Rebuild(RebuildStage stage) = 0;
    /// After every listener's last stage.
    virtual void LayoutComplete() {}
    /// Last of all: the graphics are as they will be drawn.
    virtual void GraphicUpdateComplete() {}

protected:
    virtual ~RebuildListener() = default;
};

/// Runs the layout groups and size fitters: widths first, then heights, and only where something has changed.
namespace Layout {

/// Has the layout that the rectangle takes part in, if any, redone in the next pass.
void Invalidate(RectTransform& rect);

/// The pass over all canvases. The frame runs it before drawing; it may be run earlier, too.
void Update();
/// Lays out the rectangle's tree now, and the groups that hold it, even if it is inactive.
void RebuildNow(RectTransform& rect);
bool InProgress();

/// For the next pass only.
void Register(Handle<RebuildListener> listener);
void Unregister(Handle<RebuildListener> listener);

/// What the object's group or else its graphic asks for, as far as its `LayoutElement` does not say otherwise.
Extent Measure(const RectTransform& rect, UiAxis axis);

} // namespace Layout

} // namespace Engine
