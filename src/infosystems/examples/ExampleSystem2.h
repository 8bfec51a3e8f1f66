/*
 * Declares a system over five info types that overrides the registration hooks of just two, the
 * third and the fifth. Other registrations and all removals are left to the base's versions.
 */
#pragma once

#include "infosystems/examples/ExampleInfo1.h"
#include "infosystems/examples/ExampleInfo2.h"
#include "infosystems/examples/ExampleInfo3.h"
#include "infosystems/examples/ExampleInfo4.h"
#include "infosystems/examples/ExampleInfo5.h"
#include "infosystems/systems/BaseSystem.h"
#include "infosystems/systems/ISystemWithUpdate.h"

namespace Tarnwick::Common::InfoSystems::Example {

/// Acts on all five example infos: logs their counts every frame and some of their registrations.
class ExampleSystem2 : public BaseSystem<ExampleInfo1, ExampleInfo2, ExampleInfo3, ExampleInfo4, ExampleInfo5>,
                       public ISystemWithUpdate {
    ENGINE_TYPE(ExampleSystem2);

    void OnInfo2Registered(ExampleInfo3& info) override;
    void OnInfo4Registered(ExampleInfo5& info) override;
    // Takes one list for each type argument, in the same order, so a change to the class's type
    // list has to be matched here.
    void OnUpdate(float dt, InfoList<ExampleInfo1> infos1, InfoList<ExampleInfo2> infos2, InfoList<ExampleInfo3> infos3,
                  InfoList<ExampleInfo4> infos4, InfoList<ExampleInfo5> infos5) override;
};

} // namespace Tarnwick::Common::InfoSystems::Example
