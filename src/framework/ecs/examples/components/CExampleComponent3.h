#pragma once

#include "framework/ecs/EntityComponent.h"

namespace Ombrix::Examples::Components {

/// A marker without data.
class CExampleComponent3 : public Core::EntityComponent<CExampleComponent3> {
    ENGINE_TYPE(CExampleComponent3);
};

} // namespace Ombrix::Examples::Components
