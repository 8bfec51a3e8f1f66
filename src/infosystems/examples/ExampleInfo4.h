/*
 * Declares an info with one public int and the default, wait-free enabling step.
 */
#pragma once

#include "infosystems/infos/BaseInfo.h"

namespace Tarnwick::Common::InfoSystems::Example {

class ExampleInfo4 : public BaseInfo<ExampleInfo4> {
    ENGINE_TYPE(ExampleInfo4);

public:
    int intProperty = 0;
};

} // namespace Tarnwick::Common::InfoSystems::Example
