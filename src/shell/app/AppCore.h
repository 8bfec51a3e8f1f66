#pragma once

#include "engine/async/Task.h"
#include "engine/reactive/ReactiveProperty.h"
#include "framework/logging/MBWithLog.h"

namespace Vantoru::Pellworth::AppCores {

/// Takes the main scene from its load to the lobby: waits for every manager and system, places the level behind
/// the lobby when asked to, raises `AppInitialized`, fades the GUI and opens the lobby.
class AppCore : public Druskel::Utilities::MBWithLog {
    ENGINE_TYPE(AppCore);

public:
    /// True from the end of the start-up on, for the rest of the run.
    static ReactiveProperty<bool>& AppInitialized();

    static constexpr int TargetFrameRate = 60;
    /// Seconds that the opaque fade layer stays before it fades out, and that it takes to fade out.
    static constexpr double FadeHoldSeconds = 0.5;
    static constexpr float FadeOutSeconds = 0.5F;

protected:
    void WhenCreated() override;
    void FirstFrame() override;

private:
    Task<> StartUp();
    static void SetAppParameters();
};

} // namespace Vantoru::Pellworth::AppCores
