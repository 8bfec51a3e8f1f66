#include "screens/GameScreen.h"

#include "engine/content/Describe.h"
#include "framework/managers/Managers.h"
#include "framework/modules/Modules.h"
#include "framework/modules/input/CInput.h"
#include "shell/managers/MCamera.h"
#include "shell/managers/MConfig.h"
#include "shell/managers/MGame.h"
#include "shell/managers/MWorld.h"

namespace Vantoru::Pellworth::Gui {

using namespace AppManagers;
using Tarnwick::Common::ManagersCore::Managers::ResolveAsync;

ENGINE_DESCRIBE(GameScreen, Vantoru::Gui::GuiController, "Vantoru.Pellworth.Gui.GameScreen") {}

Task<> GameScreen::Init() {
    co_await GuiController::Init();
    _world = co_await ResolveAsync<MWorld>();
    _game = co_await ResolveAsync<MGame>();
    _config = co_await ResolveAsync<MConfig>();
    _cam = co_await ResolveAsync<MCamera>();
    _input = co_await Tarnwick::Common::Modules::All().ResolveAsync<Tarnwick::Common::Modules::Input::CInput>();
}

} // namespace Vantoru::Pellworth::Gui
