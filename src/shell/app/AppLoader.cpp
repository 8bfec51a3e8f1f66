/*
 * Shows an animated loading text while the main scene loads, then fades out and destroys its own
 * object. The object is kept across scenes, because Load has to go on running after the scene
 * change. The end of the wait is signalled by AppCore through AppInitialized, not by the scene
 * load itself.
 */
#include "shell/app/AppLoader.h"

#include "engine/content/Describe.h"
#include "engine/core/Lifetime.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/canvas/OpacityGroup.h"
#include "engine/ui/graphics/Text.h"
#include "framework/extensions/TimeSpanExtension.h"
#include "shell/app/AppConsts.h"
#include "shell/app/AppCore.h"

namespace Vantoru::Pellworth::AppCores {

using Tarnwick::Common::Extensions::TimeSpanExtension::GetAwaiter;
using Tarnwick::Common::Extensions::TimeSpanExtension::Seconds;
using Tarnwick::Common::Extensions::TimeSpanExtension::Ticks;

ENGINE_DESCRIBE(AppLoader, Behaviour, "Vantoru.Pellworth.AppCore.AppLoader") {
    type.Field("_loadingText", &AppLoader::_loadingText);
}

void AppLoader::WhenCreated() {
    Owner().KeepAcrossScenes();
}

void AppLoader::WhenEnabled() {
    StartRoutine(LoadingTextAnimation());
    _cg = GetComponent<OpacityGroup>();
    // The main scene is loaded once, however often the screen is switched off and on.
    if (!std::exchange(_loading, true)) {
        [[maybe_unused]] const Task<> loading = Load();
    }
}

Task<> AppLoader::Load() {
    co_await GetAwaiter(Ticks(1));
    co_await Scene::LoadAsync(AppConsts::GameProd);
    co_await GetAwaiter(Ticks(1));
    // The loaded scene is not yet ready for play: its start-up still runs, and the predicate lets
    // only a true value through.
    co_await AppCore::AppInitialized().First([](bool initialized) { return initialized; });
    if (_cg) {
        Tweens::Fade(_cg, 0, FadeSeconds);
    }
    // Waits as long as the fade takes, so the object is not destroyed halfway through it. Without
    // a group the wait still runs and the screen then goes at once.
    co_await GetAwaiter(Seconds(FadeSeconds));
    Destroy(&Owner());
}

Routine AppLoader::LoadingTextAnimation() {
    for (int i = 0;; ++i) {
        co_await GetAwaiter(Seconds(DotSeconds));
        if (_loadingText) {
            // The dots run 1, 2, 3 and start again: i = 0 gives "Loading.", i = 2 gives
            // "Loading..." and i = 3 "Loading." once more.
            _loadingText->SetText(std::string(AppConsts::Loading) +
                                  std::string(static_cast<std::size_t>(i % 3 + 1), '.'));
        }
    }
}

} // namespace Vantoru::Pellworth::AppCores
