/*
 * Declares the configuration fields to the content system and checks at initialization that each
 * was given. Code that waits for this manager therefore starts only when the whole set is there,
 * and the getters hand out the handles without any check of their own.
 */
#include "shell/managers/MConfig.h"

#include "engine/content/Describe.h"
#include "shell/configs/CollectionConfig.h"
#include "shell/configs/CoreConfig.h"
#include "shell/configs/DevConfig.h"
#include "shell/configs/LevelsConfig.h"
#include "shell/configs/UpgradesConfig.h"

namespace Vantoru::Pellworth::AppManagers {

ENGINE_DESCRIBE(MConfig, Manager<MConfig>, "Vantoru.Pellworth.AppManagers.MConfig") {
    type.Field("_devConfig", &MConfig::_devConfig);
    type.Field("_coreConfig", &MConfig::_coreConfig);
    type.Field("_levelsConfig", &MConfig::_levelsConfig);
    type.Field("_upgradesConfig", &MConfig::_upgradesConfig);
    type.Field("_collectionPages", &MConfig::_collectionPages);
}

const std::vector<Handle<Configs::CollectionConfig>>& MConfig::CollectionPages() const {
    // Static, so that the reference returned for an absent list stays valid after the call.
    static const std::vector<Handle<Configs::CollectionConfig>> none;
    return _collectionPages ? *_collectionPages : none;
}

Task<> MConfig::ManagerInitialization() {
    bool failed = false;
    const auto check = [&](bool stated, std::string_view name) {
        if (!stated) {
            LogError(fmt::format("{} is not stated", name));
            failed = true;
        }
    };
    check(static_cast<bool>(_devConfig), "DevConfig");
    check(static_cast<bool>(_coreConfig), "CoreConfig");
    check(static_cast<bool>(_levelsConfig), "LevelsConfig");
    check(static_cast<bool>(_upgradesConfig), "UpgradesConfig");
    // Tests that a list was given, not that it has entries, so an authored empty list passes.
    check(_collectionPages.has_value(), "CollectionPages");
    if (failed) {
        LogError("Couldn't initialize due to errors");
        AbortRegistration();
    }
    co_return;
}

} // namespace Vantoru::Pellworth::AppManagers
