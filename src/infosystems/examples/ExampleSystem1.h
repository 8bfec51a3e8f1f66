#pragma once

#include "infosystems/examples/ExampleInfo1.h"
#include "infosystems/systems/BaseSystem.h"
#include "infosystems/systems/ISystemWithUpdate.h"

namespace Tarnwick::Common::InfoSystems::Example {

/// Logs the count of the first example infos every frame.
class ExampleSystem1 : public BaseSystem<ExampleInfo1>, public ISystemWithUpdate {
    ENGINE_TYPE(ExampleSystem1);

    void OnUpdate(float dt, InfoList<ExampleInfo1> infos1) override;
};

} // namespace Tarnwick::Common::InfoSystems::Example
