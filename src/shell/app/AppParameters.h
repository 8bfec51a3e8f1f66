#pragma once

#include "framework/logging/MBWithLog.h"

namespace Vantoru::Pellworth::AppCores {

/// The start-up flags of the main scene.
class AppParameters : public Druskel::Utilities::MBWithLog {
    ENGINE_TYPE(AppParameters);

public:
    /// Whether the level stands behind the lobby (placed at start-up and on each return) rather than being placed
    /// when a round is launched. False until the scene's parameters are created; it lasts for the run.
    static bool LoadLevelInMenu();
    static void SetLoadLevelInMenu(bool value);

protected:
    void WhenCreated() override;

private:
    bool _loadLevelInMenu = false;
};

} // namespace Vantoru::Pellworth::AppCores
