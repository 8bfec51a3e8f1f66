/*
 * Declares an info with one public int, registered under its own class.
 */
#pragma once

#include "infosystems/infos/BaseInfo.h"

namespace Tarnwick::Common::InfoSystems::Example {

class ExampleInfo5 : public BaseInfo<ExampleInfo5> {
    ENGINE_TYPE(ExampleInfo5);

public:
    int intProperty = 0;
};

} // namespace Tarnwick::Common::InfoSystems::Example
