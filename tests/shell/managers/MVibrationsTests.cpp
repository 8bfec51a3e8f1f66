/*
 * Checks which vibration requests reach the device, using the list that the fake device records.
 * Requests go through the static Vibrations calls or straight to MVibrations, which looks up the
 * type in its configuration and applies the on/off setting. Default pulses are held to one in a
 * burst, and custom ones carry their own duration and strength. The last two tests cover logging,
 * missing entries and a manager without a configuration.
 */
#include "shell/ShellFixture.h"
#include "shell/managers/MData.h"
#include "shell/managers/MVibrations.h"
#include "shell/managers/Vibrations.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Testing;
using namespace Vantoru::Pellworth::AppManagers;
using namespace testing;

using Vantoru::Pellworth::Configs::VibrationsTypes;
using Vibration = FakeDevice::Vibration;

namespace {

TEST(MVibrations, DefaultPulsesComeOncePerBurstAndCustomOnesAlways) {
    ShellFixture shell;
    shell.engine.Frame();
    // A reference to the device's own list, so it grows with each request and clear() empties the
    // record itself.
    auto& played = shell.engine.Device().vibrations;

    // The click is a default pulse, so its second request in the same frame is dropped. RoundWin
    // is a custom one and plays both times, which gives three entries for four requests.
    Vibrations::PlayVibration(VibrationsTypes::UIButtonClick);
    Vibrations::PlayVibration(VibrationsTypes::UIButtonClick);
    Vibrations::PlayVibration(VibrationsTypes::RoundWin);
    Vibrations::PlayVibration(VibrationsTypes::RoundWin);
    EXPECT_THAT(played, ElementsAre(Vibration{10, 10}, Vibration{120, 160}, Vibration{120, 160}));

    played.clear();
    // A new frame ends the burst, and the same click plays again.
    shell.engine.Frame();
    Vibrations::PlayVibration(VibrationsTypes::UIButtonClick);
    EXPECT_THAT(played, ElementsAre(Vibration{10, 10}));
}

TEST(MVibrations, TheVibrationSettingSilencesEveryRequest) {
    ShellFixture shell({.preferences = R"({"VibrationEnabled": 0})"});
    shell.engine.Frame();
    Vibrations::PlayVibration(VibrationsTypes::RoundLose);
    EXPECT_THAT(shell.engine.Device().vibrations, IsEmpty());

    // The request made while the setting was off is not played late: the list holds just the one
    // made after this change.
    shell.Get<MData>()->VibrationEnabled.SetValue(true);
    Vibrations::PlayVibration(VibrationsTypes::RoundLose);
    EXPECT_THAT(shell.engine.Device().vibrations, ElementsAre(Vibration{250, 220}));
}

TEST(MVibrations, LogsWhatItPlaysWhenAskedAndWhatIsMissing) {
    Harness engine({.registerTypes = Game::RegisterTypes});
    engine.WriteContent("configs/Few.json", R"({"type": "VibrationsConfig", "vibrations": {
        "RoundWin": {"useCustom": true, "duration": 5000, "strength": 900}}})");
    const auto manager = engine
                             .Spawn(R"({"components": {"MVibrations": {"_vibrationsConfig": "configs/Few.json",
                                                                          "_enableLog": true}}})")
                             ->GetComponent<MVibrations>();
    // There is no MData in this scene to supply the setting, so it is switched on at the manager
    // itself.
    manager->VibrationsEnabled.SetValue(true);

    manager->PlayVibration(VibrationsTypes::RoundWin);
    manager->PlayVibration(VibrationsTypes::SomeEnum);
    // The strength of 900 is cut to the strongest that the device takes, while the duration of
    // 5000 passes unchanged.
    EXPECT_THAT(engine.Device().vibrations, ElementsAre(Vibration{5000, Device::StrongestVibration}));
    EXPECT_THAT(engine.TakeLog(), Contains(EndsWith("[Vibrations] Played RoundWin vibration")));
    EXPECT_THAT(engine.TakeErrors(), ElementsAre(EndsWith("[Vibrations] SomeEnum vibration is missing")));
}

TEST(MVibrations, WithoutItsConfigurationItDoesNotRegisterAndRequestsFail) {
    Harness engine({.registerTypes = Game::RegisterTypes});
    engine.Spawn(R"({"components": {"MVibrations": {}}})");
    EXPECT_THAT(engine.TakeErrors(), ElementsAre(EndsWith("[Vibrations] VibrationsConfig is not stated"),
                                                 EndsWith("[Vibrations] Couldn't initialize due to errors")));

    // The static call finds no manager, logs that and leaves the device alone.
    Vibrations::PlayVibration(VibrationsTypes::RoundWin);
    EXPECT_THAT(engine.TakeErrors(),
                ElementsAre("[Vibrations]: Action failed. Vibrations Manager is not initialized yet."));
    EXPECT_THAT(engine.Device().vibrations, IsEmpty());
}

} // namespace
