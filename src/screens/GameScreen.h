#pragma once

#include "gui/core/controllers/GuiController.h"

#include <memory>
#include <vector>

namespace Tarnwick::Common::Modules::Input {
struct CInput;
}

namespace Vantoru::Corvane::Components {
class CCrowdInfo;
}

namespace Vantoru::Pellworth {
class CrowdInfoView;
}

namespace Vantoru::Pellworth::AppManagers {
class MCamera;
class MConfig;
class MGame;
class MWorld;
} // namespace Vantoru::Pellworth::AppManagers

namespace Vantoru::Pellworth::Gui {

/// The screen of a running round: it hands the level's crowds to the crowd views and keeps their leaderboard
/// ranked by unit count.
class GameScreen : public Vantoru::Gui::GuiController {
    ENGINE_TYPE(GameScreen);

public:
    /// Also empties the crowd views.
    void Dispose() override;

protected:
    void WhenCreated() override;
    Task<> Init() override;

private:
    /// Ranks the current level's crowds into the leaderboard rows.
    void RenewLeaders() const;

    Handle<CrowdInfoView> _crodsView;
    Handle<AppManagers::MWorld> _world;
    Handle<AppManagers::MCamera> _cam;
    Handle<AppManagers::MGame> _game;
    Handle<AppManagers::MConfig> _config;
    std::shared_ptr<Tarnwick::Common::Modules::Input::CInput> _input;
};

} // namespace Vantoru::Pellworth::Gui
