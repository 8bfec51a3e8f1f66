/*
 * Fits the main camera's orthographic size to the screen, and moves or turns a separately assigned
 * rig over time. Without a main camera the registration is aborted, which is why `CamT` and the
 * size adjustment use it unchecked. Both routines work out each pose from the start pose and the
 * elapsed time rather than adding steps, so uneven frames do not build up an error.
 */
#include "shell/managers/MCamera.h"

#include "engine/async/Wait.h"
#include "engine/content/Describe.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace Vantoru::Pellworth::AppManagers {

namespace {

/// From 0 at `start` towards 1 after `duration`; past 1 at once when there is no duration.
float Progress(double start, float duration) {
    // Has to be above 1: the loops run while t <= 1, so a value of exactly 1 would cost another
    // frame.
    constexpr float Done = 2;
    return duration > 0 ? static_cast<float>((Time::Now() - start) / duration) : Done;
}

} // namespace

ENGINE_DESCRIBE(MCamera, Manager<MCamera>, "Vantoru.Pellworth.AppManagers.MCamera") {
    type.Field("_mainCamera", &MCamera::_mainCamera);
    type.Field("_applyReferenceOrthographicSize", &MCamera::_applyReferenceOrthographicSize);
    type.Field("ExtraCam", &MCamera::_extraCam);
    type.Field("_camT", &MCamera::_camT);
}

Handle<Transform> MCamera::CamT() const {
    return _mainCamera->GetTransform();
}

Task<> MCamera::ManagerInitialization() {
    if (!_mainCamera) {
        LogError("[CameraManager]: Main camera is not stated");
        AbortRegistration();
        co_return;
    }
    if (_applyReferenceOrthographicSize) {
        ApplyReferenceOrthographicSize();
    }
}

void MCamera::ApplyReferenceOrthographicSize() const {
    const auto width = static_cast<float>(Screen::Width());
    const auto height = static_cast<float>(Screen::Height());
    // An authored size of 10 becomes 10 / 1920 * 1080 / 1080 * 2400 = 12.5 on a 1080 x 2400
    // screen, and half the visible width stays 5.625. It scales the current size, so it must run
    // only once per camera.
    _mainCamera->SetOrthographicSize(_mainCamera->OrthographicSize() / ReferenceHeight * ReferenceWidth / width *
                                     height);
}

Routine MCamera::LerpMoveTo(Vec3 targetPos, float duration) {
    const Vec3 from = _camT->Position();
    const double start = Time::Now();
    for (float t = 0; t <= 1;) {
        co_await Wait::NextFrame();
        t = Progress(start, duration);
        _camT->SetPosition(Math::Lerp(from, targetPos, t));
    }
}

Routine MCamera::LerpLookTo(Vec3 targetLookDirection, float duration) {
    const Quat from = Math::LookRotation(_camT->Forward());
    const Quat to = Math::LookRotation(targetLookDirection, from);
    const double start = Time::Now();
    for (float t = 0; t <= 1;) {
        co_await Wait::NextFrame();
        t = Progress(start, duration);
        // The last step's t is past 1, up to 2 without a duration; clamped, it ends exactly on the
        // target rotation.
        _camT->SetRotation(Math::Slerp(from, to, Math::Clamp01(t)));
    }
}

} // namespace Vantoru::Pellworth::AppManagers
