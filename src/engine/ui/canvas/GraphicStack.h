#pragma once

#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "engine/core/Rect.h"

#include <optional>
#include <vector>

namespace Engine {

class Graphic;

/// What the canvases, groups, masks and widgets above a graphic do to it.
struct Surroundings {
    int sortingOrder = 0;
    Color tint;
    /// In screen pixels.
    std::optional<Rect> clip;
    bool hasRaycaster = false;
    bool blocksInput = true;
};

struct StackedGraphic {
    Handle<Graphic> graphic;
    Surroundings surroundings;
};

/// The graphics on all canvases, as both drawing and the pointer see them.
namespace GraphicStack {

/// From the bottom to the top.
std::vector<StackedGraphic> Collect();

/// The topmost one that takes the pointer at that point, or an empty handle.
Handle<Graphic> Raycast(Vec2 screenPoint);

} // namespace GraphicStack

} // namespace Engine
