#pragma once

#include "framework/ecs/OnComponentSystem.h"
#include "framework/ecs/examples/components/CExampleComponent1.h"

namespace Ombrix::Examples::Systems {

/// Logs each component five seconds after taking it, and on every frame when asked to.
class CSExampleOnComponentSystem : public Core::OnComponentSystem<Components::CExampleComponent1> {
    ENGINE_TYPE(CSExampleOnComponentSystem);

public:
    bool LogUpdateMessages = false;

private:
    void OnComponentRegistered(Handle<Components::CExampleComponent1> component) override;
    void OnSystemUpdate() override;
};

} // namespace Ombrix::Examples::Systems
