/*
 * Tests a connection monitor against local pages that answer, refuse or stay silent. Each test
 * spawns the monitor from JSON, executes its update command and watches the status move from None
 * to Connected or NotReachable. Time-outs run on game time while the pages answer in real time, so
 * the tests balance the number and length of frames between the two.
 */
#include "engine/core/Lifetime.h"
#include "framework/RegisterTypes.h"
#include "framework/modules/Modules.h"
#include "framework/modules/network/CNetworkManager.h"
#include "support/Harness.h"
#include "support/LocalWebServer.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Tarnwick::Common::Modules;
using namespace Tarnwick::Common::Modules::Network;
using namespace Testing;
using namespace testing;

namespace {

using enum NetworkManager::InternetStatus;

struct Connectivity : Test {
    /// A monitor that probes these pages, with a time-out of `timeout` seconds of game time.
    std::shared_ptr<CNetworkManager> Monitor(const LocalWebServer& page, const LocalWebServer& alternative,
                                             float timeout, bool useAlternative = false) {
        engine.Spawn(fmt::format(R"({{"components": {{"NetworkManager": {{"_timeout": {}, "_wwwForChinese": {},
            "_defaultProbeUrl": "{}", "_alternativeProbeUrl": "{}"}}}}}})",
                                 timeout, useAlternative, page.Url(), alternative.Url()));
        // Looks the monitor up by its type, so a test that makes several must destroy the previous
        // one first.
        return All().Resolve<CNetworkManager>();
    }

    // Resolved afresh on each call, so it reads the monitor that exists at that moment.
    NetworkManager::InternetStatus Status() const { return All().Resolve<CNetworkManager>()->InternetStatus.Value(); }

    Harness engine{{.registerTypes = Tarnwick::Common::RegisterTypes}};
    LocalWebServer answering;
    LocalWebServer refusing{LocalWebServer::Refusal};
    LocalWebServer silent{LocalWebServer::Silence};
};

// A long time-out leaves the answer all the real time that it needs, however fast the frames run.
constexpr float Patient = 600;

TEST_F(Connectivity, AnAnsweringPageMeansConnected) {
    // The page that should not be asked refuses, so choosing the wrong address could not end in
    // Connected.
    for (const bool useAlternative : {false, true}) {
        const auto monitor =
            useAlternative ? Monitor(refusing, answering, Patient, true) : Monitor(answering, refusing, Patient, false);
        EXPECT_EQ(Status(), None);
        monitor->UpdateConnectionStatus.Execute();

        EXPECT_TRUE(engine.RunUntil([&] { return Status() == Connected; }, Patient));
        DestroyImmediate(monitor->Target());
    }
    // One request from each round: a successful check asks once.
    EXPECT_EQ(answering.RequestCount(), 2);
}

TEST_F(Connectivity, APageThatRefusesOrHangsIsNotReachableOnlyOnceTheTimeOutHasPassed) {
    for (const LocalWebServer* page : {&refusing, &silent}) {
        const auto monitor = Monitor(*page, answering, 2);
        monitor->UpdateConnectionStatus.Execute();
        // Even a refusal, which comes early, leaves the status at None until the two seconds are
        // over.
        engine.Seconds(1.9);
        EXPECT_EQ(Status(), None);
        engine.Seconds(0.2);
        EXPECT_EQ(Status(), NotReachable);
        DestroyImmediate(monitor->Target());
    }
    // The alternative page is no fallback: it is not asked when the default one fails.
    EXPECT_EQ(answering.RequestCount(), 0);
}

TEST_F(Connectivity, AFailedCheckIsRepeatedAfterTenSecondsUntilOneSucceeds) {
    LocalWebServer page(LocalWebServer::Silence);
    Monitor(page, answering, 2)->UpdateConnectionStatus.Execute();
    engine.Seconds(2.1);
    EXPECT_EQ(Status(), NotReachable);

    // Changed before the repeat is due. The first check fails at 2 s and the next starts ten
    // seconds later, at 12 s, so at 2.1 + 9.8 = 11.9 s the status is still the old one.
    page.SetStatus(200);
    engine.Seconds(9.8);
    EXPECT_EQ(Status(), NotReachable);
    // Frames of a tenth of a millisecond leave the answer real time within the repeated check's two seconds: twenty
    // thousand frames of it, however fast they run.
    for (int frame = 0; frame < 40000 && Status() != Connected; ++frame) {
        // The 40000 frames add up to 4 s, enough for the last 0.1 s before the repeat and its own
        // 2 s.
        engine.Frame(0.0001);
    }
    EXPECT_EQ(Status(), Connected);
}

TEST_F(Connectivity, AZeroTimeOutGivesUpWithoutAsking) {
    Monitor(answering, answering, 0)->UpdateConnectionStatus.Execute();
    // No frame has run yet, so the command itself sets the status.
    EXPECT_EQ(Status(), NotReachable);
    // Long enough for the ten-second repeats, which must not send a request either.
    engine.Seconds(30);
    EXPECT_EQ(Status(), NotReachable);
    EXPECT_EQ(answering.RequestCount(), 0);
}

TEST_F(Connectivity, AlwaysConnectedAsksNobody) {
    // With a refusing page and no time to wait, a real check would fail, so Connected can come
    // only from the setting.
    engine.Spawn(fmt::format(R"({{"components": {{"NetworkManager": {{"_stateAlwaysConnected": true,
        "_timeout": 0, "_defaultProbeUrl": "{}"}}}}}})",
                             refusing.Url()));
    const auto monitor = All().Resolve<CNetworkManager>();
    for (int i = 0; i < 2; ++i) {
        monitor->UpdateConnectionStatus.Execute();
        // Eleven seconds pass the ten-second interval, yet the log holds one line for each
        // command, so no check is repeated.
        engine.Seconds(11);
        EXPECT_EQ(Status(), Connected);
    }
    EXPECT_THAT(engine.TakeLog(), ElementsAre("[MNetwork]: Connection state always is CONNECTED!!!",
                                              "[MNetwork]: Connection state always is CONNECTED!!!"));
}

} // namespace
