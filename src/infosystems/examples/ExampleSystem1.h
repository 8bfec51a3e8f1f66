#pragma once

#include "infosystems/BaseSystem.h"
#include "infosystems/ISystemWithUpdate.h"
#include "infosystems/examples/ExampleInfo1.h"

namespace Tarnwick::Common::InfoSystems::Example {

/// Logs the count of the first example infos every frame.
class ExampleSystem1 : public BaseSystem<ExampleInfo1>, public ISystemWithUpdate {
    ENGINE_TYPE(ExampleSystem1);

    void OnUpdate(float dt, InfoList<ExampleInfo1> infos1) override;
};

} // namespace Tarnwick::Common::InfoSystems::Example
