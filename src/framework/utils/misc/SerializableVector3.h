#pragma once

#include "engine/core/Math.h"
#include "framework/Namespaces.h"

namespace Tarnwick::Common::Misc {

/// A 3-vector as a plain record, for data that is stored as JSON.
struct SerializableVector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    void Fields(auto& field) {
        field("x", x);
        field("y", y);
        field("z", z);
    }

    Vec3 ToVector3() const { return {x, y, z}; }
};

} // namespace Tarnwick::Common::Misc
