#pragma once

#include "framework/ecs/OnComponentSystem.h"
#include "gameplay/components/CTrapInfo.h"

namespace Vantoru::Corvane::Systems {

/// Sets the traps moving for ever and kills the living units they touch, from their registration on.
class CSTrapsController : public Ombrix::Core::OnComponentSystem<Components::CTrapInfo> {
    ENGINE_TYPE(CSTrapsController);

private:
    using TrapHandle = Handle<Components::CTrapInfo>;

    Task<> OnSystemEnable() override;
    void OnComponentRegistered(TrapHandle trap) override;

    void HandleTrapCollision(const TrapHandle& trap);
    static void HandleTrapWorkMode(const TrapHandle& trap);

    int _unitLayer = 0;
};

} // namespace Vantoru::Corvane::Systems
