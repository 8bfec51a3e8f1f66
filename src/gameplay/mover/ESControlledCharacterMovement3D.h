#pragma once

#include "engine/reactive/ReactiveProperty.h"
#include "framework/ecs/OnEntitySystem.h"
#include "framework/modules/input/CInput.h"

namespace Tarnwick::Common::Mechanics::ControlledCharacterMovement3D {

/// Moves every registered character alike, camera-relative on the ground plane: the joystick is read once a frame
/// and the bodies' velocities are set at each physics step. A character stops horizontally when the joystick is
/// let go or when it leaves the system.
class ESControlledCharacterMovement3D : public Ombrix::Core::OnEntitySystem {
    ENGINE_TYPE(ESControlledCharacterMovement3D);

public:
    /// Prefer the static joystick; the dynamic one still serves while the static one is inactive.
    bool UseStaticJoystick = false;

private:
    Task<> OnSystemEnable() override;
    void OnEntityRegistered(Handle<Ombrix::Core::Entity> entity) override;
    void OnEntityUnregistered(Handle<Ombrix::Core::Entity> entity) override;
    void OnSystemFixedUpdate() override;

    void ReadInput();

    std::shared_ptr<Modules::Input::CInput> _input;
    Handle<Transform> _cameraTransform;
    Vec3 _levelPlaneNormal{0, -1, 0};
    /// Normalised, on the ground; zero without input.
    Vec3 _currentInputDirection{0};
    /// The deflection, 0 to 1.
    ReactiveProperty<float> _currentInputStrength{0};
};

} // namespace Tarnwick::Common::Mechanics::ControlledCharacterMovement3D
