/*
 * Adds the shell's configs, application types, managers, graphics types and developer tools to the
 * registry it is given, one call for each group.
 */
#include "shell/RegisterTypes.h"

#include "shell/app/AppCore.h"
#include "shell/app/AppLoader.h"
#include "shell/app/AppParameters.h"
#include "shell/configs/CollectionConfig.h"
#include "shell/configs/ColorScheme.h"
#include "shell/configs/ColorSchemesConfig.h"
#include "shell/configs/CoreConfig.h"
#include "shell/configs/DevConfig.h"
#include "shell/configs/DynamicDifficultyConfig.h"
#include "shell/configs/LevelsConfig.h"
#include "shell/configs/SoundsConfig.h"
#include "shell/configs/UpgradesConfig.h"
#include "shell/configs/VibrationsConfig.h"
#include "shell/devtools/RenderToTexture.h"
#include "shell/devtools/Screenshot.h"
#include "shell/graphics/ImageEffects.h"
#include "shell/graphics/MShadersWarmUpHelper.h"
#include "shell/graphics/QualityConfig.h"
#include "shell/graphics/QualityDependent.h"
#include "shell/graphics/QualityManager.h"
#include "shell/graphics/SafeAreaFitter.h"
#include "shell/graphics/SaturatedSprite.h"
#include "shell/managers/MCamera.h"
#include "shell/managers/MCollection.h"
#include "shell/managers/MColorSchemes.h"
#include "shell/managers/MConfig.h"
#include "shell/managers/MData.h"
#include "shell/managers/MDynamicDifficulty.h"
#include "shell/managers/MGame.h"
#include "shell/managers/MRateUs.h"
#include "shell/managers/MSound.h"
#include "shell/managers/MVibrations.h"
#include "shell/managers/MWorld.h"

namespace Vantoru::Pellworth {

// Keeps no state of its own: the whole result lies in `types`, which the caller provides.
void RegisterTypes(TypeRegistry& types) {
    // The types are template arguments, so the lists are fixed at compile time. A new type takes
    // an include above and an entry here; an include without an entry still compiles and leaves
    // the type unregistered.
    types.Add<Configs::CoreConfig, Configs::DevConfig, Configs::UpgradesConfig, Configs::LevelsConfig,
              Configs::CollectionConfig, Configs::SoundsConfig, Configs::VibrationsConfig,
              Configs::DynamicDifficultyConfig, Configs::ColorScheme, Configs::ColorSchemesConfig>();
    types.Add<AppCores::AppLoader, AppCores::AppCore, AppCores::AppParameters>();
    // Among these are `MConfig`, `MData`, `MGame` and `MRateUs`, which the screens wait for
    // through `ResolveAsync`.
    types.Add<AppManagers::MConfig, AppManagers::MData, AppManagers::MWorld, AppManagers::MSound,
              AppManagers::MVibrations, AppManagers::MCamera, AppManagers::MGame, AppManagers::MDynamicDifficulty,
              AppManagers::MRateUs, AppManagers::MCollection, AppManagers::MColorSchemes>();
    // The first three names are qualified with `GameGraphics`, while the last four are found
    // without it, so the prefix is not uniform within this group.
    types.Add<GameGraphics::QualityConfig, GameGraphics::QualityManager, GameGraphics::MShadersWarmUpHelper,
              ImageEffects, QualityDependent, SafeAreaFitter, SaturatedSprite>();
    // No build switch surrounds this call, so the developer tools are registered wherever the
    // function runs.
    types.Add<DevTools::Screenshot, DevTools::RenderToTexture>();
}

} // namespace Vantoru::Pellworth
