#pragma once

#include "engine/core/Math.h"
#include "framework/Namespaces.h"

namespace Tarnwick::Common::Misc {

/// A 2-vector as a plain record, for data that is stored as JSON.
struct SerializableVector2 {
    float x = 0;
    float y = 0;

    void Fields(auto& field) {
        field("x", x);
        field("y", y);
    }

    Vec2 ToVector2() const { return {x, y}; }
};

} // namespace Tarnwick::Common::Misc
