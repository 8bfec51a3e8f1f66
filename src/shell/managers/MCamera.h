#pragma once

#include "engine/core/Math.h"
#include "framework/managers/Manager.h"

namespace Engine {
class Camera;
}

namespace Vantoru::Pellworth::AppManagers {

/// How the rest of the game reaches the scene's cameras.
class MCamera : public Tarnwick::Common::ManagersCore::Manager<MCamera> {
    ENGINE_TYPE(MCamera);

public:
    /// The screen that an authored orthographic size is right for.
    static constexpr float ReferenceWidth = 1080;
    static constexpr float ReferenceHeight = 1920;

    Handle<Camera> MainCamera() const { return _mainCamera; }
    /// The main camera's own transform.
    Handle<Transform> CamT() const;
    /// Maps the crowds' positions for the off-screen pointers.
    Handle<Camera> ExtraCam() const { return _extraCam; }
    void SetExtraCam(Handle<Camera> camera) { _extraCam = camera; }

    /// Moves the camera rig to `targetPos` over `duration` seconds of game time, a step each frame.
    Routine LerpMoveTo(Vec3 targetPos, float duration);
    /// Turns the camera rig to look along `targetLookDirection` in the same way.
    Routine LerpLookTo(Vec3 targetLookDirection, float duration);

private:
    Task<> ManagerInitialization() override;

    /// Keeps the visible width of the reference screen on any other.
    void ApplyReferenceOrthographicSize() const;

    Handle<Camera> _mainCamera;
    bool _applyReferenceOrthographicSize = false;
    Handle<Camera> _extraCam;
    /// What the two routines move; any transform, not necessarily the camera's.
    Handle<Transform> _camT;
};

} // namespace Vantoru::Pellworth::AppManagers
