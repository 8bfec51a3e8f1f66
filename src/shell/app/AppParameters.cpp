/*
 * Copies a flag set in the scene into run state when the component is created, so that static
 * callers can read it without holding the component. A later SetLoadLevelInMenu changes the run's
 * value and leaves the field alone.
 */
#include "shell/app/AppParameters.h"

#include "engine/content/Describe.h"
#include "engine/core/RunState.h"

namespace Vantoru::Pellworth::AppCores {

namespace {

struct Flags {
    bool loadLevelInMenu = false;
};

} // namespace

ENGINE_DESCRIBE(AppParameters, Druskel::Utilities::MBWithLog, "Vantoru.Pellworth.AppCore.AppParameters") {
    type.Field("_loadLevelInMenu", &AppParameters::_loadLevelInMenu);
}

bool AppParameters::LoadLevelInMenu() {
    return RunState<Flags>().loadLevelInMenu;
}

void AppParameters::SetLoadLevelInMenu(bool value) {
    RunState<Flags>().loadLevelInMenu = value;
}

void AppParameters::WhenCreated() {
    SetLoadLevelInMenu(_loadLevelInMenu);
}

} // namespace Vantoru::Pellworth::AppCores
