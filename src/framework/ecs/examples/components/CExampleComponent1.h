/*
 * A component whose whole content is one command, which other code executes and subscribes to.
 */
#pragma once

#include "engine/reactive/Subject.h"
#include "framework/ecs/EntityComponent.h"

namespace Ombrix::Examples::Components {

class CExampleComponent1 : public Core::EntityComponent<CExampleComponent1> {
    ENGINE_TYPE(CExampleComponent1);

public:
    ReactiveCommand<> ExampleRC;
};

} // namespace Ombrix::Examples::Components
