/*
 * Runs the lobby: it binds the play, collection and developer buttons and redraws the level strip
 * whenever the saved level changes. Init resolves its managers first, since the bindings work
 * through them. The strip itself is drawn by a static method that depends on nothing but the
 * toggles and level it is given.
 */
#include "screens/LobbyScreen.h"

#include "engine/content/Describe.h"
#include "engine/core/Application.h"
#include "engine/ui/widgets/Button.h"
#include "framework/managers/Managers.h"
#include "framework/modules/Modules.h"
#include "gui/core/stack/CGUI.h"
#include "screens/CollectionScreen.h"
#include "screens/DevPanel.h"
#include "screens/LevelToggle.h"
#include "screens/SpecialButton.h"
#include "shell/managers/MData.h"
#include "shell/managers/MGame.h"

namespace Vantoru::Pellworth::Gui {

using AppManagers::MData;
using AppManagers::MGame;
using Tarnwick::Common::ManagersCore::Managers::ResolveAsync;

ENGINE_DESCRIBE(LobbyScreen, Vantoru::Gui::GuiController, "Vantoru.Pellworth.Gui.LobbyScreen") {
    type.Field("collectionBtn", &LobbyScreen::collectionBtn);
    type.Field("devPanelBtn", &LobbyScreen::devPanelBtn);
    type.Field("playBtn", &LobbyScreen::playBtn);
    type.Field("levelToggles", &LobbyScreen::levelToggles);
}

Task<> LobbyScreen::Init() {
    co_await GuiController::Init();
    const int show = ShowNumber();
    _game = co_await ResolveAsync<MGame>();
    _data = co_await ResolveAsync<MData>();
    _gui = co_await Tarnwick::Common::Modules::All().ResolveAsync<Vantoru::Gui::CGUI>();
    // The lobby may have closed while the managers were being resolved; a run for an earlier
    // showing stops here and binds nothing.
    if (!IsShowing(show) || !_game || !_data) {
        co_return;
    }
    if (playBtn) {
        // First drops further clicks, so a double tap cannot launch two rounds.
        playBtn->Clicked()
            .First()
            .Subscribe([game = _game] { [[maybe_unused]] const Task<> round = game->LaunchRound(); })
            .AddTo(ButtonBindings());
    }
    _data->Level.Subscribe([this](int level) { RenewLevelStrip(levelToggles, level); }).AddTo(LifetimeDisposables());
    if (collectionBtn) {
        // The collection hides the lobby as it opens, so a second tap before it covers the lobby opens nothing.
        collectionBtn->Clicked()
            .Where([this] { return !IsHidden(); })
            .Subscribe([gui = _gui] {
                gui->GuiManager.Value()->Show<CollectionScreen>(Vantoru::Gui::DisplayMode::DialogHideScreen);
            })
            .AddTo(ButtonBindings());
    }
    if (devPanelBtn) {
        // The button's object is set active or inactive each time, so the state saved in the scene
        // does not matter.
        devPanelBtn->Owner().SetActive(Application::IsDevelopmentBuild);
        devPanelBtn->Clicked()
            .Subscribe([gui = _gui] { gui->GuiManager.Value()->Show<DevPanel>(Vantoru::Gui::DisplayMode::Dialog); })
            .AddTo(ButtonBindings());
    }
}

void LobbyScreen::RenewLevelStrip(const std::vector<Handle<LevelToggle>>& toggles, int level) {
    const auto count = static_cast<std::int64_t>(toggles.size());
    // An empty strip has to leave here, as the remainder below would divide by zero.
    if (count == 0) {
        return;
    }
    // The saved level counts from 0 and the labels from 1. With 5 toggles and level 7, current is
    // 2 and the block starts at 5, so the cells read 6 to 10: 6 and 7 completed, 8 current, 9 and
    // 10 ahead. At level 10 the strip moves on to 11 to 15.
    const std::int64_t current = level % count;
    // The sum is kept in 64 bits, so the label of the highest int level, which is one more than
    // that level, does not overflow.
    const std::int64_t blockStart = std::int64_t{level} - current;
    for (std::int64_t i = 0; i < count; ++i) {
        const int state = i > current    ? LevelToggle::Ahead
                          : i == current ? LevelToggle::Current
                                         : LevelToggle::Completed;
        if (const Handle<LevelToggle> toggle = toggles[static_cast<std::size_t>(i)]) {
            toggle->Init(blockStart + i + 1, state);
        }
    }
}

} // namespace Vantoru::Pellworth::Gui
