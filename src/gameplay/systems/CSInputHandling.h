#pragma once

#include "engine/tween/Tween.h"
#include "framework/ecs/OnComponentSystem.h"
#include "gameplay/components/CPlayerInputHandlingInfo.h"

#include <memory>

namespace Tarnwick::Common::Modules::Input {
struct CInput;
}

namespace Vantoru::Corvane::Components {
class CCrowdInfo;
}

namespace Vantoru::Pellworth {
namespace Configs {
class CoreConfig;
}
namespace AppManagers {
class MCamera;
class MGame;
} // namespace AppManagers
} // namespace Vantoru::Pellworth

namespace Vantoru::Corvane::Systems {

/// Turns the floating joystick into the player crowd's direction as seen through the camera, carries the camera
/// with the crowd and widens its view as the crowd grows, and raises the loss when the player's crowd is gone.
class CSInputHandling : public Ombrix::Core::OnComponentSystem<Components::CPlayerInputHandlingInfo> {
    ENGINE_TYPE(CSInputHandling);

private:
    using PlayerHandle = Handle<Components::CPlayerInputHandlingInfo>;

    Task<> OnSystemEnable() override;
    void OnComponentRegistered(PlayerHandle player) override;
    void OnComponentUnregistered(PlayerHandle player) override;

    void LinkCrowdAndInput(Handle<Components::CCrowdInfo> crowd);
    void LinkCam(const PlayerHandle& player);
    Vec3 SteeringDirection() const;
    /// Puts the camera back where the main scene had it.
    void ResetCamera() const;

    std::shared_ptr<Tarnwick::Common::Modules::Input::CInput> _input;
    Handle<Pellworth::Configs::CoreConfig> _core;
    Handle<Pellworth::AppManagers::MGame> _game;
    Handle<Pellworth::AppManagers::MCamera> _cam;
    Vec3 _planeNormal{0, -1, 0};
    /// The running steering streams.
    CompositeDisposable _disps;
    Handle<Transform> _cameraParent;
    Vec3 _cameraPosition{0};
    /// The field-of-view tween of the current link.
    Tween _fieldOfViewTween;
};

} // namespace Vantoru::Corvane::Systems
