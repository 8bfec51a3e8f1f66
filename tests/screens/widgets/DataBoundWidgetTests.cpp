/*
 * Checks that widgets bound to the saved data show its values and write back to it. The first test
 * spawns money amounts and a settings panel before MData exists, then waits for the managers and
 * compares widgets that were on, off or switched in between. The second works in the running
 * lobby, where it taps each settings switch and looks at both settings after each tap.
 */
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Toggle.h"
#include "playthrough/GameFixture.h"
#include "screens/LobbyScreen.h"
#include "screens/RateUsScreen.h"
#include "screens/TextInk.h"
#include "shell/app/AppLoader.h"
#include "shell/managers/MData.h"
#include "shell/managers/MRateUs.h"

using namespace Testing;
using Vantoru::Pellworth::AppCores::AppLoader;
using Vantoru::Pellworth::AppManagers::MData;

namespace {

class Widgets : public GameTest {};

TEST_F(Widgets, OnlyAWidgetThatIsOnWhenTheSavedDataComesBindsToIt) {
    // Spawned on the loading screen, which lasts into the game's scene, before the saved data has registered, so
    // that each waits for it.
    const Engine::Handle<AppLoader> loader = Shown<AppLoader>();
    // StartUp is not called in this test. These two conditions prove that the loading screen is
    // still up and the data still absent, without which the widgets would have nothing to wait
    // for.
    ASSERT_TRUE(loader);
    ASSERT_FALSE(Get<MData>());
    // Returns the text inside the pill and not the pill, so switching its owner off later hides
    // the amount alone. The doubled braces are fmt's way to write single ones.
    const auto amount = [&](std::string_view name) {
        return engine
            .Spawn(fmt::format(R"({{"name": "{}", "template": "gui/parts/MoneyPill.json"}})", name),
                   Engine::Handle<Engine::Transform>(loader->GetTransform()))
            ->Find("Amount")
            ->GetComponent<Engine::Text>();
    };
    // Switched off and on again while it waits: it binds once, for the second enabling only.
    const Engine::Handle<Engine::SceneObject> settings = engine.Spawn(
        R"({"template": "gui/parts/Settings.json"})", Engine::Handle<Engine::Transform>(loader->GetTransform()));
    settings->SetActive(false);
    settings->SetActive(true);
    const Engine::Handle<Engine::Text> on = amount("On");
    const Engine::Handle<Engine::Text> off = amount("Off");
    off->Owner().SetActive(false);
    ASSERT_TRUE(engine.RunUntil([this] { return Get<MData>() && Get<Vantoru::Pellworth::AppManagers::MRateUs>(); }));
    // The handle tests false once its object is gone, so this shows that the amount outlived the
    // wait.
    ASSERT_TRUE(on);

    Get<MData>()->Money.SetValue(777);
    engine.Frame();
    EXPECT_EQ(on->GetText(), "777");
    // Still the text from before: the new value must not reach an amount that was off when the
    // data came.
    EXPECT_EQ(off->GetText(), "0");
    engine.Tap(Harness::CenterOf("Gear"));
    EXPECT_TRUE(settings->Find("Panel")->ActiveSelf()) << "bound twice, a tap would open and close it";
    off->Owner().SetActive(true);
    engine.Frame();
    EXPECT_EQ(off->GetText(), "777") << "switched on again, it binds at once";

    // However few its digits, the amount stands beside its coin.
    const Engine::Rect coin =
        on->Owner().GetTransform().Parent()->Owner().Find("Coin")->GetComponent<Engine::RectTransform>()->WorldBounds();
    // One, two and five digits. The coin's bounds are read once before the loop, so the check
    // relies on the coin keeping its place as the number grows.
    for (const int money : {0, 40, 12345}) {
        Get<MData>()->Money.SetValue(money);
        engine.Frame();
        const Engine::Rect ink = InkBounds(engine, *on);
        EXPECT_THAT(ink.Min().x - coin.Max().x, testing::AllOf(testing::Ge(0), testing::Le(30))) << money;
    }
}

TEST_F(Widgets, EachSettingsSwitchShowsAndWritesItsOwnSettingAndTheRateEntryAsksForARating) {
    StartUp();
    using Setting = Engine::ReactiveProperty<bool> MData::*;
    const Engine::Handle<Engine::SceneObject> settings =
        Shown<Vantoru::Pellworth::Gui::LobbyScreen>()->Owner().Find("Settings");
    // Pairs the name of each switch with the MData member that it should drive. The pointer to
    // member lets one loop read and write either setting.
    const std::vector<std::pair<std::string, Setting>> switches{{"Sound", &MData::SoundEnabled},
                                                                {"Vibration", &MData::VibrationEnabled}};
    for (const auto& [name, setting] : switches) {
        SCOPED_TRACE(name);
        const Engine::Handle<Engine::Toggle> toggle =
            settings->Find(fmt::format("Panel/{}/Switch", name))->GetComponent<Engine::Toggle>();
        engine.Tap("Settings/Gear");
        engine.Frames(2);
        engine.Tap(fmt::format("Settings/Panel/{}/Switch", name));
        engine.Frames(2);
        for (const auto& [other, otherSetting] : switches) {
            // After a tap on Sound, Sound must be false and Vibration true, so a switch wired to
            // the wrong setting fails. This needs both to be on before the tap, which is why the
            // tapped one is set back to true below.
            EXPECT_EQ(((*Get<MData>()).*otherSetting).Value(), other != name) << other;
        }
        ((*Get<MData>()).*setting).SetValue(true);
        engine.Frame();
        EXPECT_TRUE(toggle->IsOn()) << "the switch follows its setting";
        // Closes the panel again, so that the first tap of the next pass opens it.
        engine.Tap("Settings/Gear");
        engine.Frames(2);
    }

    engine.Tap("Settings/Gear");
    engine.Frames(2);
    engine.Tap("Settings/Panel/Rate");
    engine.Seconds(0.5);
    // The gear is not tapped a second time, so choosing Rate has to close the panel by itself.
    EXPECT_FALSE(settings->Find("Panel")->ActiveSelf());
    EXPECT_TRUE(Shown<Vantoru::Pellworth::Gui::RateUsScreen>());
}

} // namespace
