#pragma once

#include "gui/core/controllers/GuiController.h"

#include <memory>

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Vantoru::GameGraphics {
struct CQM;
class IQualityManager;
} // namespace Vantoru::GameGraphics

namespace Vantoru::Pellworth::AppManagers {
class MData;
class MGame;
} // namespace Vantoru::Pellworth::AppManagers

namespace Vantoru::Pellworth::Gui {

/// For testing: steps the saved level, adds money, wipes the saved data and cycles the graphics quality.
class DevPanel : public Vantoru::Gui::GuiController {
    ENGINE_TYPE(DevPanel);

public:
    static constexpr int MoneyStep = 500;
    /// The first three extra texture-coordinate channels.
    static constexpr int ShaderChannels = 7;

protected:
    Task<> Init() override;

private:
    void StepLevel(int step) const;
    void CycleQuality() const;
    void ShowQuality() const;
    Handle<GameGraphics::IQualityManager> QualityManager() const;

    Handle<Button> closeButton;
    Handle<Button> previousLevelButton;
    Handle<Button> nextLevelButton;
    Handle<Button> addMoneyButton;
    Handle<Button> resetButton;
    Handle<Button> qualityButton;
    Handle<Text> qualityText;

    Handle<AppManagers::MGame> _game;
    Handle<AppManagers::MData> _data;
    std::shared_ptr<GameGraphics::CQM> _qm;
};

} // namespace Vantoru::Pellworth::Gui
