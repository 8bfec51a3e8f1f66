#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/Namespaces.h"

namespace Tarnwick::Common::Creator {

/// Marks where authoring tools put new UI windows, with what the next one is to be. It does nothing in the game.
class UIWindowsCreator : public Behaviour {
    ENGINE_TYPE(UIWindowsCreator);

public:
    struct NewUICreationParams {
        std::string Name;

        void Fields(auto& field) { field("Name", Name); }
    };

    NewUICreationParams NewUI;
    /// Set by the tools to make the window.
    int DoIt = 0;
};

} // namespace Tarnwick::Common::Creator
