/*
 * Drives a developer panel whose buttons step the saved level, add money, reset the data and cycle
 * the graphics quality. Init resolves the managers, waits a frame for the canvas, and then binds
 * the buttons to small actions that work on those managers. Level steps go through the data
 * manager and then reopen the lobby, while quality changes go through the quality manager and then
 * refresh the label.
 */
#include "screens/DevPanel.h"

#include "engine/async/Wait.h"
#include "engine/content/Describe.h"
#include "engine/core/Application.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/managers/Managers.h"
#include "framework/modules/Modules.h"
#include "shell/graphics/CQM.h"
#include "shell/managers/MData.h"
#include "shell/managers/MGame.h"

namespace Vantoru::Pellworth::Gui {

using AppManagers::MData;
using AppManagers::MGame;
using GameGraphics::Quality;
using Tarnwick::Common::ManagersCore::Managers::ResolveAsync;

ENGINE_DESCRIBE(DevPanel, Vantoru::Gui::GuiController, "Vantoru.Pellworth.Gui.DevPanel") {
    type.Field("closeButton", &DevPanel::closeButton);
    type.Field("previousLevelButton", &DevPanel::previousLevelButton);
    type.Field("nextLevelButton", &DevPanel::nextLevelButton);
    type.Field("addMoneyButton", &DevPanel::addMoneyButton);
    type.Field("resetButton", &DevPanel::resetButton);
    type.Field("qualityButton", &DevPanel::qualityButton);
    type.Field("qualityText", &DevPanel::qualityText);
}

Task<> DevPanel::Init() {
    co_await GuiController::Init();
    const int show = ShowNumber();
    _game = co_await ResolveAsync<MGame>();
    _data = co_await ResolveAsync<MData>();
    _qm = co_await Tarnwick::Common::Modules::All().ResolveAsync<GameGraphics::CQM>();
    // The stack finishes showing the panel, and gives it its canvas, in this frame.
    co_await Wait::NextFrame();
    // The panel may have been closed or shown again during the waits, and this run must not bind
    // buttons for a showing that is over. The check also lets the actions below use _data and
    // _game without testing them.
    if (!IsShowing(show) || !_game || !_data) {
        co_return;
    }
    if (_canvas) {
        _canvas->SetAdditionalShaderChannels(ShaderChannels);
    }
    const auto bind = [this](const Handle<Button>& button, std::function<void()> action) {
        if (button) {
            button->Clicked().Subscribe(std::move(action)).AddTo(ButtonBindings());
        }
    };
    bind(closeButton, [this] { Close(); });
    bind(previousLevelButton, [this] { StepLevel(-1); });
    bind(nextLevelButton, [this] { StepLevel(1); });
    bind(addMoneyButton, [this] { _data->AddMoney(MoneyStep); });
    bind(resetButton, [this] {
        _data->ResetData();
        Application::Quit();
    });
    bind(qualityButton, [this] { CycleQuality(); });
    ShowQuality();
}

void DevPanel::StepLevel(int step) const {
    // No level lies below the first, and the loader could not place one.
    const int level = _data->Level.Value();
    if (step < 0 && level <= 0) {
        return;
    }
    // A forward step is left to IncreaseLevel, while a backward one writes Level directly: from
    // level 4, a step of -1 stores 3.
    if (step > 0) {
        _data->IncreaseLevel();
    } else {
        _data->Level.SetValue(level + step);
    }
    // Nothing here waits for the lobby to open; the task is named just so that its result can be
    // dropped.
    [[maybe_unused]] const Task<> lobby = _game->OpenLobby(false);
}

Handle<GameGraphics::IQualityManager> DevPanel::QualityManager() const {
    return _qm ? _qm->QualityManager.Value() : Handle<GameGraphics::IQualityManager>{};
}

void DevPanel::CycleQuality() const {
    const Handle<GameGraphics::IQualityManager> manager = QualityManager();
    if (!manager) {
        return;
    }
    // Steps to the next enumerator and wraps to Low past the last. With three entries numbered 0
    // to 2, quality 2 gives 3, which is not below 3, so Low is set. This relies on the enumerators
    // being numbered from 0 without gaps.
    const int next = static_cast<int>(manager->Quality()) + 1;
    manager->SetQuality(next < static_cast<int>(EnumEntries<Quality>.size()) ? static_cast<Quality>(next)
                                                                             : Quality::Low);
    ShowQuality();
}

// Reads the quality back from the manager, so the label follows what was really set; without a
// manager it shows a dash.
void DevPanel::ShowQuality() const {
    const Handle<GameGraphics::IQualityManager> manager = QualityManager();
    if (qualityText) {
        qualityText->SetText(manager ? std::string(EnumName(manager->Quality())) : "-");
    }
}

} // namespace Vantoru::Pellworth::Gui
