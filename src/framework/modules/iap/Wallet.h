#pragma once

#include "engine/reactive/ReactiveProperty.h"
#include "engine/scene/Behaviour.h"
#include "framework/Namespaces.h"

namespace Engine {
class Text;
}

namespace Tarnwick::Common::Modules::IAP {

/// The sample shop's two currencies, shown in two texts while it is enabled.
class Wallet : public Behaviour {
    ENGINE_TYPE(Wallet);

public:
    /// The first wallet that was enabled and still exists.
    static Handle<Wallet> Instance();

    ReactiveProperty<int> SoftCurrency{0};
    ReactiveProperty<int> HardCurrency{0};

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    Handle<Text> _softCurrencyValueText;
    Handle<Text> _hardCurrencyValueText;
    CompositeDisposable _lifetimeDisposables;
};

} // namespace Tarnwick::Common::Modules::IAP
