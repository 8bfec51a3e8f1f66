#pragma once

#include "infosystems/infos/BaseInfo.h"

namespace Tarnwick::Common::InfoSystems::Example {

/// Joins the registry two seconds after it is enabled.
class ExampleInfo1 : public BaseInfo<ExampleInfo1> {
    ENGINE_TYPE(ExampleInfo1);

public:
    int IntProperty() const { return _intProperty; }
    void SetIntProperty(int value) { _intProperty = value; }

private:
    Task<> OnInfoEnable() override;

    int _intProperty = 0;
};

} // namespace Tarnwick::Common::InfoSystems::Example
