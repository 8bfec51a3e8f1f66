#pragma once

#include "framework/ecs/EntityComponent.h"

namespace Vantoru::Corvane::Components {

class CCrowdInfo;

/// Marks the player's crowd, on the crowd's own object.
class CPlayerInputHandlingInfo : public Ombrix::Core::EntityComponent<CPlayerInputHandlingInfo> {
    ENGINE_TYPE(CPlayerInputHandlingInfo);

public:
    /// The crowd on the same object, found when the component is created.
    Handle<CCrowdInfo> crowd;
    /// Switched on at a win.
    Handle<SceneObject> winFx;

private:
    void OnComponentCreation() override;
};

} // namespace Vantoru::Corvane::Components
