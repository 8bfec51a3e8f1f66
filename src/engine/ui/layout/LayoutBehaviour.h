#pragma once

#include "engine/ui/UiBehaviour.h"

namespace Engine {

/// A behaviour that has a say in the layout for as long as it is enabled.
class LayoutBehaviour : public UiBehaviour {
    ENGINE_TYPE(LayoutBehaviour);

protected:
    void WhenEnabled() override { InvalidateLayout(); }
    void WhenDisabled() override { InvalidateLayout(); }
};

} // namespace Engine
