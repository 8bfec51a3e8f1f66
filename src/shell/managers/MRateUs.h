#pragma once

#include "engine/reactive/Subject.h"
#include "framework/managers/Manager.h"

#include <memory>

namespace Vantoru::Gui {
struct CGUI;
}

namespace Vantoru::Pellworth::AppManagers {

class MConfig;
class MData;

/// Opens the rate-the-app dialog on request, and on a return to the lobby at every `rateUsFrequency` levels.
class MRateUs : public Tarnwick::Common::ManagersCore::Manager<MRateUs> {
    ENGINE_TYPE(MRateUs);

public:
    /// Opens the dialog whatever the level.
    ReactiveCommand<> RateUs;
    /// Opens it when the saved level is above 0 and a multiple of the frequency.
    ReactiveCommand<> RateUsCheck;

private:
    Task<> ManagerInitialization() override;

    void OnRateUs();
    void CheckForRateUs();

    Handle<MData> _data;
    Handle<MConfig> _config;
    std::shared_ptr<Vantoru::Gui::CGUI> _guiManager;
};

} // namespace Vantoru::Pellworth::AppManagers
