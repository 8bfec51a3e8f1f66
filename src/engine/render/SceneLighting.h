#pragma once

#include "engine/scene/Behaviour.h"

namespace Engine {

class Lighting;

/// Lights the scene in its own way while it is active and enabled. Of several, the one enabled last counts.
class SceneLighting : public Behaviour {
    ENGINE_TYPE(SceneLighting);

public:
    /// Empty when the scene has none.
    static Handle<Lighting> Chosen();

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    Handle<Lighting> _lighting;
};

} // namespace Engine
