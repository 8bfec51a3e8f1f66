/*
 * Turns the joystick into one shared direction and strength each frame, then applies them to the
 * registered characters' rigid bodies at the physics step. ReadInput writes the pair that
 * OnSystemFixedUpdate reads, so several physics steps may reuse one reading. A strength of 0 also
 * reaches the subscriptions made at registration, which halt the bodies. The camera is looked up
 * on enabling and again at each registration, and the world axes stand in when there is none.
 */
#include "gameplay/mover/ESControlledCharacterMovement3D.h"

#include "engine/content/Describe.h"
#include "engine/physics/RigidBody.h"
#include "engine/reactive/Streams.h"
#include "engine/render/Camera.h"
#include "framework/modules/Modules.h"
#include "gameplay/mover/CControlledCharacterMovement3D.h"

namespace Tarnwick::Common::Mechanics::ControlledCharacterMovement3D {

using Ombrix::Core::Entity;

namespace {

Handle<Transform> MainCameraTransform() {
    const Handle<Camera> camera = Camera::Main();
    return camera ? Handle<Transform>(camera->GetTransform()) : Handle<Transform>();
}

/// The body keeps falling, but never keeps rising.
void StopHorizontally(RigidBody& body, bool keepRising) {
    const float vertical = body.Velocity().y;
    // A vertical speed of 4 stays 4 with `keepRising` and becomes 0 without it; -4 stays -4 either
    // way.
    body.SetVelocity({0, keepRising || vertical <= 0 ? vertical : 0, 0});
}

} // namespace

ENGINE_DESCRIBE(ESControlledCharacterMovement3D, OnEntitySystem,
                "Tarnwick.Common.Mechanics.ControlledCharacterMovement3D.ESControlledCharacterMovement3D") {
    type.Attribute(Ombrix::Core::OnEntitiesWithComponents{Ombrix::Core::TypesOf<CControlledCharacterMovement3D>()});
    type.Field("UseStaticJoystick", &ESControlledCharacterMovement3D::UseStaticJoystick);
}

Task<> ESControlledCharacterMovement3D::OnSystemEnable() {
    // Must be resolved before the subscription below, because ReadInput uses it without a check.
    _input = co_await Modules::All().ResolveAsync<Modules::Input::CInput>();
    _cameraTransform = MainCameraTransform();
    _levelPlaneNormal = {0, -1, 0};
    Streams::EveryFrame().Subscribe([this] { ReadInput(); }).AddTo(LifetimeDisposables);
}

void ESControlledCharacterMovement3D::ReadInput() {
    Vec2 input(0);
    if (UseStaticJoystick && _input->StaticJoystickInputActive.Value()) {
        input = _input->CurrentStaticJoystickInput.Value();
    } else if (_input->DynamicJoystickInputActive.Value()) {
        input = _input->CurrentDynamicJoystickInput.Value();
    }
    constexpr float StillSquared = 1e-10F;
    // A deflection under 0.00001 counts as none, which also keeps a zero vector away from the
    // normalisation below.
    if (Math::SquaredLength(input) < StillSquared) {
        _currentInputDirection = Vec3(0);
        _currentInputStrength.SetValue(0);
        return;
    }
    // The stick's x and y run along the camera's own right and up axes; the projection then
    // flattens the result onto the ground. The sign of the plane's normal makes no difference to
    // that.
    const Vec3 seen = _cameraTransform ? _cameraTransform->TransformVector({input, 0}) : Vec3(input.x, 0, input.y);
    _currentInputDirection = Math::Normalized(Math::ProjectOnPlane(seen, _levelPlaneNormal));
    _currentInputStrength.SetValue(Math::Clamp01(glm::length(input)));
}

void ESControlledCharacterMovement3D::OnEntityRegistered(Handle<Entity> entity) {
    _cameraTransform = MainCameraTransform();
    const Handle<CControlledCharacterMovement3D> character = entity->EComponent<CControlledCharacterMovement3D>();
    const Disposable stopping =
        _currentInputStrength.Where([](float strength) { return strength == 0; }).Subscribe([character] {
            if (character->RB) {
                StopHorizontally(*character->RB, false);
            }
        });
    AddToEntityDisposable(entity, stopping);
}

void ESControlledCharacterMovement3D::OnEntityUnregistered(Handle<Entity> entity) {
    const Handle<CControlledCharacterMovement3D> character = entity->EComponent<CControlledCharacterMovement3D>();
    if (character && character->RB) {
        StopHorizontally(*character->RB, true);
    }
}

void ESControlledCharacterMovement3D::OnSystemFixedUpdate() {
    const float strength = _currentInputStrength.Value();
    for (const Handle<Entity> entity : AffectedEntities()) {
        const Handle<CControlledCharacterMovement3D> character = entity->EComponent<CControlledCharacterMovement3D>();
        if (!character || !character->RB) {
            continue;
        }
        RigidBody& body = *character->RB;
        body.AddForce(Vec3(0, -character->ConstatntDownwardForce, 0));
        Vec2 horizontal(0);
        if (strength != 0) {
            // With strength 0.5, a base of 10 and multipliers 2 and 1.5, the speed is 15; a
            // MaxVelocity of 12 cuts it to 12. The cap comes last, so no multiplier can exceed it.
            float speed = strength * character->BaseVelocity;
            for (const float multiplier : character->VelocityMultipliers) {
                speed *= multiplier;
            }
            if (character->MaxVelocity > 0) {
                speed = Math::Clamp(speed, 0.0F, character->MaxVelocity);
            }
            const Vec3 direction = Math::Normalized(_currentInputDirection);
            horizontal = Vec2(direction.x, direction.z) * speed;
            if (character->RotateInMovememntDirection) {
                character->GetTransform().LookAlong({horizontal.x, 0, horizontal.y});
            }
        }
        // Keeps the body's own vertical velocity, so that falling goes on while the horizontal
        // part is overwritten, with zero when there is no input.
        body.SetVelocity({horizontal.x, body.Velocity().y, horizontal.y});
    }
}

} // namespace Tarnwick::Common::Mechanics::ControlledCharacterMovement3D
