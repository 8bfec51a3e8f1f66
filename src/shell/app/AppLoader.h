#pragma once

#include "engine/async/Routine.h"
#include "engine/async/Task.h"
#include "engine/scene/Behaviour.h"
#include "framework/Namespaces.h"

namespace Engine {
class OpacityGroup;
class Text;
} // namespace Engine

namespace Vantoru::Pellworth::AppCores {

/// The loading screen: it loads the main scene and stays above it until the start-up has finished, then fades out
/// and destroys itself.
class AppLoader : public Behaviour {
    ENGINE_TYPE(AppLoader);

public:
    /// Seconds between the changes of the dots.
    static constexpr double DotSeconds = 0.3;
    /// Seconds of the fade at the end, and of the wait after it.
    static constexpr float FadeSeconds = 0.5F;

protected:
    void WhenCreated() override;
    void WhenEnabled() override;

private:
    Task<> Load();
    Routine LoadingTextAnimation();

    Handle<Text> _loadingText;
    /// The group on the loader's own object.
    Handle<OpacityGroup> _cg;
    bool _loading = false;
};

} // namespace Vantoru::Pellworth::AppCores
