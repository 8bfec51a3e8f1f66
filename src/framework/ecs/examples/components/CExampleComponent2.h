#pragma once

#include "framework/ecs/EntityComponent.h"

namespace Ombrix::Examples::Components {

class CExampleComponent2 : public Core::EntityComponent<CExampleComponent2> {
    ENGINE_TYPE(CExampleComponent2);

public:
    /// Back to 0 each time the component is enabled.
    int ExampleIntProperty = 0;

private:
    void OnComponentEnable() override { ExampleIntProperty = 0; }
};

} // namespace Ombrix::Examples::Components
