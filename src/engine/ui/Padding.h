#pragma once

#include "engine/core/Math.h"

namespace Engine {

class ContentNode;
template <class T>
struct Codec;

/// Distances inwards from a rectangle's edges. Authored as [left, bottom, right, top], or one number for all.
struct Padding {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    Vec2 Total() const { return {left + right, bottom + top}; }
};

template <>
struct Codec<Padding> {
    static void Read(const ContentNode& node, Padding& padding);
};

} // namespace Engine
