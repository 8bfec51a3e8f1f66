#pragma once

#include "engine/ui/UiBehaviour.h"

namespace Engine {

/// Hides what its tree has outside its own rectangle, from the eye and from the pointer. It does not reach into a
/// canvas that overrides the sorting.
class RectMask : public UiBehaviour {
    ENGINE_TYPE(RectMask);
};

} // namespace Engine
