/*
 * Connects the current level's crowds to the crowd views and keeps the leaderboard in order during
 * a round. Init resolves the managers, hands the crowds and both cameras to the views, and
 * subscribes to unit counts and crowd removals. Those events lead to RenewLeaders, which ranks the
 * level's list afresh and passes the result to the views.
 */
#include "screens/GameScreen.h"

#include "engine/content/Describe.h"
#include "framework/managers/Managers.h"
#include "framework/modules/Modules.h"
#include "framework/modules/input/CInput.h"
#include "gameplay/components/CCrowdInfo.h"
#include "gameplay/components/LevelData.h"
#include "gameplay/views/CrowdInfoView.h"
#include "shell/managers/MCamera.h"
#include "shell/managers/MConfig.h"
#include "shell/managers/MGame.h"
#include "shell/managers/MWorld.h"

#include <algorithm>

namespace Vantoru::Pellworth::Gui {

using namespace AppManagers;
using Corvane::Components::CCrowdInfo;
using DataContainers::LevelData;
using Tarnwick::Common::ManagersCore::Managers::ResolveAsync;

namespace {

/// The level's crowds by unit count, largest first; equal counts keep their list order. Gone ones are left out.
std::vector<Handle<CCrowdInfo>> Ranked(const std::vector<Handle<CCrowdInfo>>& crowds) {
    std::vector<Handle<CCrowdInfo>> ranked = crowds;
    // Empty handles have to go before the sort, because the sort key dereferences the crowd.
    std::erase_if(ranked, [](const Handle<CCrowdInfo>& crowd) { return !crowd; });
    // Counts of 5, 9 and 5 become 9, 5, 5 with the first 5 still ahead of the second, so tied
    // crowds do not swap rows between updates.
    std::ranges::stable_sort(ranked, std::ranges::greater(),
                             [](const Handle<CCrowdInfo>& crowd) { return crowd->Units.Count(); });
    return ranked;
}

} // namespace

ENGINE_DESCRIBE(GameScreen, Vantoru::Gui::GuiController, "Vantoru.Pellworth.Gui.GameScreen") {
    type.Field("_crodsView", &GameScreen::_crodsView);
}

void GameScreen::WhenCreated() {
    GuiController::WhenCreated();
}

void GameScreen::Dispose() {
    GuiController::Dispose();
    // Init may have returned before it reached the views, so Deinit can run here without a
    // matching Init.
    if (_crodsView) {
        _crodsView->Deinit();
    }
}

Task<> GameScreen::Init() {
    co_await GuiController::Init();
    const int show = ShowNumber();
    _world = co_await ResolveAsync<MWorld>();
    _game = co_await ResolveAsync<MGame>();
    _config = co_await ResolveAsync<MConfig>();
    _cam = co_await ResolveAsync<MCamera>();
    _input = co_await Tarnwick::Common::Modules::All().ResolveAsync<Tarnwick::Common::Modules::Input::CInput>();
    // The later callbacks use _crodsView unchecked, so nothing is subscribed without it, nor when
    // the showing ended during the waits.
    if (!IsShowing(show) || !_world || !_game || !_config || !_cam || !_input || !_crodsView) {
        co_return;
    }
    const Handle<LevelData> level = _world->CurrentLevel.Value();
    // This is a copy, so the loop below is unaffected if the level's own list changes meanwhile.
    // Without a level the views are set up with no crowds.
    const std::vector<Handle<CCrowdInfo>> crowds =
        level ? level->CrowdsList().Items() : std::vector<Handle<CCrowdInfo>>();
    _crodsView->Init(crowds, _cam->MainCamera(), _cam->ExtraCam());
    for (const Handle<CCrowdInfo>& crowd : crowds) {
        if (!crowd) {
            continue;
        }
        // The new count is ignored, since the ranking reads the counts itself. The subscription is
        // tied to both the crowd and this showing, so whichever ends first ends it.
        crowd->Units.CountChanged()
            .Subscribe([this](int /*count*/) { RenewLeaders(); })
            .AddTo(crowd->LifetimeDisposables)
            .AddTo(LifetimeDisposables());
    }
    _world->CurrentLevel.Where([](const Handle<LevelData>& current) { return static_cast<bool>(current); })
        .Subscribe([this](const Handle<LevelData>& current) {
            // Ends with the level, and with this showing too, so that a closed screen ranks nothing.
            current->CrowdsList()
                .Removed()
                .Subscribe([this](const auto& change) {
                    // The crowd leaves the views before the remaining ones are ranked again.
                    _crodsView->RemoveCrowd(change.value);
                    RenewLeaders();
                })
                .AddTo(current->Owner())
                .AddTo(LifetimeDisposables());
        })
        .AddTo(LifetimeDisposables());
    // Filled at once, so that the rows never show the last round's crowds.
    RenewLeaders();
}

void GameScreen::RenewLeaders() const {
    const Handle<LevelData> level = _world ? _world->CurrentLevel.Value() : Handle<LevelData>();
    if (!_crodsView || !level) {
        return;
    }
    _crodsView->RenewLeaders(Ranked(level->CrowdsList().Items()));
}

} // namespace Vantoru::Pellworth::Gui
