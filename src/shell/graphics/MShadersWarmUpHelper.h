#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Behaviour.h"
#include "framework/Namespaces.h"

namespace Engine {
class ShaderCollection;
}

namespace Vantoru::GameGraphics {

struct CShadersWarmUpHelper;

/// Compiles a set of shader variants when enabled, and on request through its contract; only once.
class MShadersWarmUpHelper : public Behaviour {
    ENGINE_TYPE(MShadersWarmUpHelper);

public:
    /// Unset, a warm-up does nothing.
    Handle<ShaderCollection> Shaders;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;

    void WarmUp() const;

    std::shared_ptr<CShadersWarmUpHelper> _contract;
    CompositeDisposable _lifetimeDisposables;
    /// Until this component goes.
    Disposable _registration;
};

} // namespace Vantoru::GameGraphics
