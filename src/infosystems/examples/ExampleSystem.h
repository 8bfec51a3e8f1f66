/*
 * Declares a system over two info types that takes part in both the normal and the fixed update.
 * The order of the type arguments decides which info each numbered hook receives, so swapping them
 * means changing the hooks too.
 */
#pragma once

#include "infosystems/examples/ExampleInfo1.h"
#include "infosystems/examples/ExampleInfo2.h"
#include "infosystems/systems/BaseSystem.h"
#include "infosystems/systems/ISystemWithFixedUpdate.h"
#include "infosystems/systems/ISystemWithUpdate.h"

namespace Tarnwick::Common::InfoSystems::Example {

/// Logs what happens to the first two example infos, after a three-second enabling step.
class ExampleSystem : public BaseSystem<ExampleInfo1, ExampleInfo2>,
                      public ISystemWithUpdate,
                      public ISystemWithFixedUpdate {
    ENGINE_TYPE(ExampleSystem);

    Task<> OnSystemEnable() override;
    void OnSystemDisable() override;
    // The numbers count type arguments from zero, one behind the infos' names: `OnInfo1Registered`
    // receives an `ExampleInfo2`.
    void OnInfo0Registered(ExampleInfo1& info) override;
    void OnInfo1Registered(ExampleInfo2& info) override;
    void OnInfo0Removed(ExampleInfo1& info) override;
    void OnInfo1Removed(ExampleInfo2& info) override;
    void OnUpdate(float dt, InfoList<ExampleInfo1> infos1, InfoList<ExampleInfo2> infos2) override;
    void OnFixedUpdate(InfoList<ExampleInfo1> infos1, InfoList<ExampleInfo2> infos2) override;
};

} // namespace Tarnwick::Common::InfoSystems::Example
