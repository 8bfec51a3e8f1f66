/*
 * Drives the player's crowd and the camera that follows it. Enabling resolves the input, the
 * managers and the camera's starting parent and position; each registered player then gets a
 * per-frame steering stream, a camera link and a win effect. Joystick input passes through the
 * camera's axes to become the crowd's movement direction, while changes of the unit count drive
 * the field of view. A win stops steering, and the end of a round or a level reload brings the
 * camera back. Unregistering a player raises the loss.
 */
#include "gameplay/systems/CSInputHandling.h"

#include "engine/content/Describe.h"
#include "engine/reactive/Streams.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/managers/Managers.h"
#include "framework/modules/Modules.h"
#include "framework/modules/input/CInput.h"
#include "gameplay/components/CCrowdInfo.h"
#include "shell/configs/CoreConfig.h"
#include "shell/managers/MCamera.h"
#include "shell/managers/MConfig.h"
#include "shell/managers/MGame.h"
#include "shell/managers/MWorld.h"

namespace Vantoru::Corvane::Systems {

using Components::CCrowdInfo;
using namespace Pellworth::AppManagers;
using Tarnwick::Common::ManagersCore::Managers::ResolveAsync;
using Tarnwick::Common::Modules::Input::CInput;

namespace {

/// Degrees, the camera's view of a crowd that has just started.
constexpr float BaseFieldOfView = 60;
constexpr float FieldOfViewSeconds = 0.5F;

} // namespace

ENGINE_DESCRIBE(CSInputHandling, OnEntitySystem, "Vantoru.Corvane.Systems.CSInputHandling") {
    type.Attribute(Ombrix::Core::RegisterAutomatically{});
}

Task<> CSInputHandling::OnSystemEnable() {
    _input = co_await Tarnwick::Common::Modules::All().ResolveAsync<CInput>();
    _cam = co_await ResolveAsync<MCamera>();
    _game = co_await ResolveAsync<MGame>();
    _core = (co_await ResolveAsync<MConfig>())->Core();
    const Handle<Transform> camera = _cam->CamT();
    // Read before the subscriptions below are made, because ResetCamera writes these two values
    // back.
    _cameraParent = camera->Parent();
    _cameraPosition = camera->Position();
    _game->OnRoundFinished.Subscribe([this](bool) { ResetCamera(); }).AddTo(LifetimeDisposables);
    _game->WinConditionReached
        .Subscribe([this] {
            // Directions are zeroed and the steering streams dropped in the same handler; a stream
            // left running would write the joystick direction again on the next frame.
            for (const PlayerHandle player : AffectedComponents()) {
                if (player->crowd) {
                    player->crowd->MovementDirection.SetValue(Vec3(0));
                }
            }
            _disps.Clear();
        })
        .AddTo(LifetimeDisposables);
    // A level can be replaced without the round finishing; the camera rides on the player's crowd and must not
    // go with the old level.
    const auto world = co_await ResolveAsync<MWorld>();
    world->LevelReloading.Subscribe([this] { ResetCamera(); }).AddTo(LifetimeDisposables);
}

void CSInputHandling::ResetCamera() const {
    const Handle<Transform> camera = _cam->CamT();
    if (!camera) {
        return;
    }
    camera->SetParent(_cameraParent, KeepPose::World);
    camera->SetPosition(_cameraPosition);
    // The tween has to stop before the base value is set, or its next step would overwrite that
    // value.
    _fieldOfViewTween.Kill();
    if (const auto main = _cam->MainCamera()) {
        main->SetFieldOfView(BaseFieldOfView);
    }
}

void CSInputHandling::OnComponentRegistered(PlayerHandle player) {
    LinkCrowdAndInput(player->crowd);
    LinkCam(player);
    const Handle<SceneObject> winFx = player->winFx;
    _game->WinConditionReached
        .Subscribe([winFx] {
            if (winFx) {
                winFx->SetActive(true);
            }
        })
        .AddTo(LifetimeDisposables)
        .AddTo(player->LifetimeDisposables);
}

void CSInputHandling::OnComponentUnregistered(PlayerHandle /*player*/) {
    _game->LoseConditionReached.Execute();
}

Vec3 CSInputHandling::SteeringDirection() const {
    // A released joystick gives the zero vector, which the steering stream still writes, so the
    // crowd doesn't keep its last direction.
    if (!_input->DynamicJoystickInputActive.Value()) {
        return Vec3(0);
    }
    const Vec2 input = _input->CurrentDynamicJoystickInput.Value();
    const Handle<Transform> camera = _cam->CamT();
    // The stick's x and y run along the camera's right and up axes, and the projection then
    // removes the height. For input (0, 1) and a camera whose up axis is (0, 0.5, 0.87), the
    // projection leaves (0, 0, 0.87), normalised to (0, 0, 1). Normalising also means that a
    // half-pushed stick steers as strongly as a full one. With no camera, y maps straight to world
    // z.
    const Vec3 seen = camera ? camera->TransformVector({input, 0}) : Vec3(input.x, 0, input.y);
    return Math::Normalized(Math::ProjectOnPlane(seen, _planeNormal));
}

void CSInputHandling::LinkCrowdAndInput(Handle<CCrowdInfo> crowd) {
    if (!crowd) {
        return;
    }
    // Lives as long as the crowd's command, so that the camera survives the crowd's object being switched off.
    crowd->CrowdDied
        .Subscribe([this] {
            if (const Handle<Transform> camera = _cam->CamT()) {
                camera->SetParent({}, KeepPose::World);
            }
        })
        .AddTo(crowd->UntilDestroyed())
        .AddTo(*this);
    // Three owners can end this stream: the system, the crowd, and the set that a win clears.
    Streams::EveryFrame()
        .Subscribe([this, crowd] {
            if (crowd) {
                crowd->MovementDirection.SetValue(SteeringDirection());
            }
        })
        .AddTo(LifetimeDisposables)
        .AddTo(crowd->LifetimeDisposables)
        .AddTo(_disps);
}

void CSInputHandling::LinkCam(const PlayerHandle& player) {
    if (const Handle<Transform> camera = _cam->CamT()) {
        camera->SetParent(player->GetTransform(), KeepPose::World);
    }
    if (!player->crowd) {
        return;
    }
    player->crowd->Units.CountChanged()
        .Subscribe([this](int count) {
            // The share is capped at 1, so the view stops widening at the configured unit count.
            // With a limit of 50 units and a widest view of 90, 25 units give a share of 0.5 and a
            // target of 75, while 100 units give 90.
            const float share = Math::Clamp01(static_cast<float>(count) / _core->MaxUnitsCamSize());
            const float target = Math::Lerp(BaseFieldOfView, _core->MaxCamSize(), share);
            // Counts can change faster than a tween runs; ending the previous one keeps two tweens
            // from writing the field of view together.
            _fieldOfViewTween.Kill();
            if (const auto camera = _cam->MainCamera()) {
                _fieldOfViewTween =
                    Tweens::To(camera, &Camera::FieldOfView, &Camera::SetFieldOfView, target, FieldOfViewSeconds);
            }
        })
        .AddTo(LifetimeDisposables)
        .AddTo(player->LifetimeDisposables);
}

} // namespace Vantoru::Corvane::Systems
