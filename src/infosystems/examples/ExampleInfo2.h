/*
 * Declares an info that holds one float behind accessors.
 */
#pragma once

#include "infosystems/infos/BaseInfo.h"

namespace Tarnwick::Common::InfoSystems::Example {

// Keeps the default enabling step, which adds no wait before registration.
class ExampleInfo2 : public BaseInfo<ExampleInfo2> {
    ENGINE_TYPE(ExampleInfo2);

public:
    float FloatProperty() const { return _floatProperty; }
    void SetFloatProperty(float value) { _floatProperty = value; }

private:
    float _floatProperty = 0;
};

} // namespace Tarnwick::Common::InfoSystems::Example
