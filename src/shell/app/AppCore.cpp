#include "shell/app/AppCore.h"

#include "engine/content/Describe.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/platform/Input.h"
#include "engine/render/Lighting.h"
#include "framework/ecs/Systems.h"
#include "framework/extensions/TimeSpanExtension.h"
#include "framework/managers/Managers.h"
#include "framework/modules/Modules.h"
#include "gui/core/stack/CGUI.h"
#include "screens/LobbyScreen.h"
#include "shell/app/AppParameters.h"
#include "shell/graphics/CQM.h"
#include "shell/managers/MWorld.h"

namespace Vantoru::Pellworth::AppCores {

using Tarnwick::Common::Extensions::TimeSpanExtension::GetAwaiter;
using Tarnwick::Common::Extensions::TimeSpanExtension::Seconds;
namespace Managers = Tarnwick::Common::ManagersCore::Managers;

namespace {

struct StartUpState {
    ReactiveProperty<bool> initialized{false};
};

} // namespace

ENGINE_DESCRIBE(AppCore, Druskel::Utilities::MBWithLog, "Vantoru.Pellworth.AppCore.AppCore") {}

ReactiveProperty<bool>& AppCore::AppInitialized() {
    return RunState<StartUpState>().initialized;
}

void AppCore::WhenCreated() {
    Owner().KeepAcrossScenes();
    // The analytics service of the platform needs no start of its own: it writes each event as it comes.
}

void AppCore::FirstFrame() {
    [[maybe_unused]] const Task<> startUp = StartUp();
}

void AppCore::SetAppParameters() {
    Application::SetTargetFrameRate(TargetFrameRate);
    if constexpr (!Application::IsDevelopmentBuild) {
        Input::SetMultiTouchEnabled(false);
        Log::SetEnabled(false);
    }
}

Task<> AppCore::StartUp() {
    SetAppParameters();
    // The quality level is read or recommended once, after the frame rate that it may change has been set. The
    // manager publishes itself when the scene is enabled; a scene without one keeps the engine's level.
    const std::shared_ptr<GameGraphics::CQM> quality = Tarnwick::Common::Modules::All().Resolve<GameGraphics::CQM>();
    if (quality && quality->QualityManager.Value()) {
        quality->QualityManager.Value()->InitManager();
    }
    co_await Managers::AllManagersRegistration();
    co_await Ombrix::Core::Systems::AllSystemsInitialization();
    if (AppParameters::LoadLevelInMenu()) {
        const Handle<AppManagers::MWorld> world = co_await Managers::ResolveAsync<AppManagers::MWorld>();
        co_await world->LoadLevel();
        Lighting& lighting = Lighting::Current();
        lighting.SetAmbientMode(AmbientMode::Skybox);
        lighting.SetAmbientIntensity(0);
        lighting.RefreshEnvironment();
    }
    AppInitialized().SetValue(true);

    const std::shared_ptr<Vantoru::Gui::CGUI> gui =
        co_await Tarnwick::Common::Modules::All().ResolveAsync<Vantoru::Gui::CGUI>();
    gui->DoFadeIn.Execute({.seconds = 0});
    co_await GetAwaiter(Seconds(FadeHoldSeconds));
    gui->DoFadeOut.Execute({.seconds = FadeOutSeconds});
    gui->GuiManager.Value()->TryGetOrCreate<Pellworth::Gui::LobbyScreen>(Vantoru::Gui::DisplayMode::Screen);
}

} // namespace Vantoru::Pellworth::AppCores
