#pragma once

#include "framework/ecs/OnComponentSystem.h"
#include "gameplay/components/CEnvironment.h"

namespace Vantoru::Pellworth::AppManagers {
class MWorld;
}

namespace Vantoru::Tressel::Systems {

/// Flips the listed decoration on and off each time the current level changes.
class CSEnvironment : public Ombrix::Core::OnComponentSystem<Components::CEnvironment> {
    ENGINE_TYPE(CSEnvironment);

private:
    Task<> OnSystemEnable() override;

    void Flip() const;

    Handle<Pellworth::AppManagers::MWorld> _world;
};

} // namespace Vantoru::Tressel::Systems
