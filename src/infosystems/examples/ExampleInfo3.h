/*
 * Declares an info with one public float and the default, wait-free enabling step.
 */
#pragma once

#include "infosystems/infos/BaseInfo.h"

namespace Tarnwick::Common::InfoSystems::Example {

class ExampleInfo3 : public BaseInfo<ExampleInfo3> {
    ENGINE_TYPE(ExampleInfo3);

public:
    float floatProperty = 0;
};

} // namespace Tarnwick::Common::InfoSystems::Example
