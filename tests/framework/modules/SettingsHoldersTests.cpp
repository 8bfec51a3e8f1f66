/*
 * Loads settings components from JSON and reads them back through their getters, then follows a
 * Wallet that mirrors its currencies into text labels. The wallet tests also cover the shared
 * Instance, which stays with the first wallet until that one is destroyed.
 */
#include "engine/core/Lifetime.h"
#include "engine/ui/graphics/Text.h"
#include "framework/RegisterTypes.h"
#include "framework/modules/ads/IronSourceManager.h"
#include "framework/modules/attribution/AdjustManualController.h"
#include "framework/modules/iap/Wallet.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Tarnwick::Common::Modules;
using namespace Testing;
using namespace testing;

namespace {

struct SettingsHolders : Test {
    Harness engine{{.registerTypes = Tarnwick::Common::RegisterTypes}};
};

TEST_F(SettingsHolders, AreAuthoredInContentAndShipWithoutKeys) {
    // Empty component objects leave each field at its default, which the next expectations read.
    const auto defaults = engine.Spawn(R"({"components": {"IronSourceManager": {}, "AdjustManualController": {}}})");
    EXPECT_EQ(defaults->GetComponent<Ads::IronSourceManager>()->AndroidAppKey(), "");
    EXPECT_EQ(defaults->GetComponent<Ads::IronSourceManager>()->BannerPosition(),
              Ads::SCIronSourceBannerPosition::BOTTOM);
    EXPECT_EQ(defaults->GetComponent<Attribution::AdjustManualController>()->AndroidTokenData().AppToken, "");

    // The content mixes strings, numbers, flags, nested objects and enum values given by name. The
    // components with empty bodies are spawned along with the rest, but no expectation below reads
    // them.
    const auto authored = engine.Spawn(R"({"components": {
        "IronSourceManager": {"_androidAppKey": "abc", "_bannerPosition": "TOP", "_bannerSizeY": 90},
        "AdjustManualController": {"_androidTokenData": {"AppToken": "t0", "SecretId": 4294967296},
            "_environment": "Production", "_logLevel": "Warn"},
        "MobileNotification": {"hours": 24, "isCyclic": true, "TITLE_TEXT": "Back?"},
        "OfflineBonusX": {"_config": {"maxWaitDays": 1}},
        "IAPExample": {"_inAppProducts": [{"productId": "coins", "currencyQuantity": 100, "isBundle": true,
            "bundleProducts": [{"productId": "gems"}]}]},
        "UIWindowsCreator": {"NewUI": {"Name": "Shop"}, "DoIt": 1},
        "AppCreator": {}, "AppManagersCreator": {}, "CreatorShared": {}, "InfosCreator": {},
        "ModuleManagersCreator": {}, "SystemsCreator": {}, "InfoCleaner": {}, "ManagerCleaner": {},
        "SystemCleaner": {}, "UIWindowCleaner": {}}})");
    const auto ads = authored->GetComponent<Ads::IronSourceManager>();
    EXPECT_EQ(ads->AndroidAppKey(), "abc");
    EXPECT_EQ(ads->BannerPosition(), Ads::SCIronSourceBannerPosition::TOP);
    EXPECT_EQ(ads->BannerSizeY(), 90);
    const auto attribution = authored->GetComponent<Attribution::AdjustManualController>();
    // 4294967296 is 2^32, one more than an unsigned 32-bit integer can hold, so a narrower field
    // would lose the value.
    EXPECT_EQ(attribution->AndroidTokenData().SecretId, 4294967296);
    EXPECT_EQ(attribution->LogLevel(), Attribution::SCAdjustLogLevel::Warn);
}

TEST_F(SettingsHolders, TheFirstWalletShowsItsCurrenciesWhileItIsEnabled) {
    // Spawns a wallet whose two text fields refer to its own children by name, so each call gives
    // a wallet with separate labels.
    const auto spawnWallet = [&] {
        return engine
            .Spawn(R"({"components": {"Wallet": {"_softCurrencyValueText": "Soft", "_hardCurrencyValueText": "Hard"}},
                "children": [{"name": "Soft", "components": {"RectTransform": {}, "Text": {}}},
                    {"name": "Hard", "components": {"RectTransform": {}, "Text": {}}}]})")
            ->GetComponent<IAP::Wallet>();
    };
    const auto wallet = spawnWallet();
    const auto soft = wallet->Owner().Find("Soft")->GetComponent<Text>();
    // The label has no authored text, so the 0 comes from the wallet showing its current value
    // before it first changes.
    EXPECT_EQ(soft->GetText(), "0");
    wallet->SoftCurrency.SetValue(25);
    EXPECT_EQ(soft->GetText(), "25");
    // A disabled wallet stops writing to its label: the currency goes to 30 while the text stays
    // at 25.
    wallet->SetEnabled(false);
    wallet->SoftCurrency.SetValue(30);
    EXPECT_EQ(soft->GetText(), "25");

    // A second wallet does not displace the first as Instance, although the first is disabled at
    // this point.
    const auto second = spawnWallet();
    EXPECT_EQ(IAP::Wallet::Instance(), wallet);
    DestroyImmediate(wallet->Owner());
    // Once the first wallet is destroyed, the second is switched off and on again, and from then
    // on it is the instance.
    second->SetEnabled(false);
    second->SetEnabled(true);
    EXPECT_EQ(IAP::Wallet::Instance(), second);
}

} // namespace
