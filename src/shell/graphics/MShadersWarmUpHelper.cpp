/*
 * Warms up a shader collection as soon as it is enabled and answers later requests through a
 * contract, timing and logging the work. The request handler lives while the component is enabled,
 * but the registration lasts until it is destroyed, so requests made while it is disabled go
 * unheard.
 */
#include "shell/graphics/MShadersWarmUpHelper.h"

#include "engine/content/Describe.h"
#include "engine/render/materials/ShaderCollection.h"
#include "framework/contracts/ContractExtension.h"
#include "framework/logging/VantoruLog.h"
#include "framework/modules/Modules.h"
#include "shell/graphics/CShadersWarmUpHelper.h"

#include <chrono>

namespace Vantoru::GameGraphics {

ENGINE_DESCRIBE(MShadersWarmUpHelper, Behaviour, "Vantoru.GameGraphics.MShadersWarmUpHelper") {
    type.Field("Shaders", &MShadersWarmUpHelper::Shaders);
}

void MShadersWarmUpHelper::WhenEnabled() {
    _contract = Tarnwick::Common::Extensions::ContractExtension::Get<CShadersWarmUpHelper>(this);
    _contract->WarmUp.Subscribe([this] { WarmUp(); }).AddTo(_lifetimeDisposables);
    WarmUp();
    // Enabled again, it is registered already.
    if (!_registration.IsActive()) {
        // Comes last, so the contract is registered with its handler in place and after the first
        // warm-up.
        _registration = Tarnwick::Common::Modules::All().Register(_contract);
    }
}

void MShadersWarmUpHelper::WhenDisabled() {
    _lifetimeDisposables.Clear();
}

void MShadersWarmUpHelper::WhenDestroyed() {
    _registration.Dispose();
}

void MShadersWarmUpHelper::WarmUp() const {
    // Repeated requests end here, before the timer and the log.
    if (!Shaders || Shaders->IsWarmedUp()) {
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    Shaders->WarmUp();
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    Utils::VantoruLog::LogFormat("Shaders {} with variants {} were warmed. ({} ms)", Shaders->ShaderCount(),
                                 Shaders->VariantCount(), elapsed.count());
}

} // namespace Vantoru::GameGraphics
