/*
 * Keeps two currency amounts on screen and makes one wallet reachable from everywhere. Enabling
 * subscribes a text to each amount, and disabling ends both subscriptions.
 */
#include "framework/modules/iap/Wallet.h"

#include "engine/content/Describe.h"
#include "engine/core/RunState.h"
#include "engine/ui/graphics/Text.h"

namespace Tarnwick::Common::Modules::IAP {

namespace {

struct Instances {
    Handle<Wallet> instance;
};

// The handle is captured by value, as the subscription outlives this call.
void Show(const ReactiveProperty<int>& value, Handle<Text> text, CompositeDisposable& owner) {
    value.Subscribe([text](int amount) { text->SetText(std::to_string(amount)); }).AddTo(owner);
}

} // namespace

ENGINE_DESCRIBE(Wallet, Behaviour, "Tarnwick.Common.Modules.IAP.Wallet") {
    type.Field("_softCurrencyValueText", &Wallet::_softCurrencyValueText);
    type.Field("_hardCurrencyValueText", &Wallet::_hardCurrencyValueText);
}

Handle<Wallet> Wallet::Instance() {
    return RunState<Instances>().instance;
}

void Wallet::WhenEnabled() {
    // A second wallet does not replace a living first one.
    if (Handle<Wallet>& instance = RunState<Instances>().instance; !instance) {
        instance = this;
    }
    Show(SoftCurrency, _softCurrencyValueText, _lifetimeDisposables);
    Show(HardCurrency, _hardCurrencyValueText, _lifetimeDisposables);
}

void Wallet::WhenDisabled() {
    // Without this, enabling again would subscribe the texts twice. Instance() still returns a
    // disabled wallet, and the amounts stay.
    _lifetimeDisposables.Clear();
}

} // namespace Tarnwick::Common::Modules::IAP
