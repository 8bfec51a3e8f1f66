/*
 * Exercises the services behind the platform layer: web requests, the analytics log, the device
 * score and the device itself. Requests go to a local server whose status or silence the test
 * controls, and are followed by polling. File and device failures are observed through the errors
 * that the harness collects.
 */
#include "engine/platform/sdl/SdlDevice.h"
#include "engine/platform/services/AnalyticsFile.h"
#include "engine/platform/services/CurlHttp.h"
#include "engine/platform/services/DeviceScore.h"
#include "support/Harness.h"
#include "support/LocalWebServer.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Testing;
using namespace testing;

namespace {

// The CurlHttp object is a temporary, gone before the first Poll, so the request must live on
// without it. The last Poll asks a finished request again and must still get its result.
HttpStatus Fetch(const std::string& url) {
    const auto request = CurlHttp().Get(url);
    while (request->Poll() == HttpStatus::Pending) {
        std::this_thread::yield();
    }
    return request->Poll();
}

TEST(Http, SucceedsOnlyWhenAWebServerAnswersWell) {
    // Held in an optional so that the server can be shut down while its URL stays in use.
    std::optional<LocalWebServer> server(std::in_place);
    const std::string url = server->Url();
    EXPECT_EQ(Fetch(url), HttpStatus::Succeeded);

    server->SetStatus(503);
    EXPECT_EQ(Fetch(url), HttpStatus::Failed);

    server.reset();
    // The same URL with nobody listening, no URL, and a readable file that is not on the web.
    for (const std::string& bad : {url, std::string(), std::string("file:///dev/null")}) {
        EXPECT_EQ(Fetch(bad), HttpStatus::Failed) << bad;
    }
}

TEST(Http, ASilentServerBlocksNeitherPollingNorCancelling) {
    const LocalWebServer server(LocalWebServer::Silence);
    const auto request = CurlHttp().Get(server.Url());
    // Waits until the request has arrived, so that the cancelling happens in mid-exchange.
    while (server.RequestCount() == 0) {
        ASSERT_EQ(request->Poll(), HttpStatus::Pending);
    }
    // The request is destroyed before the server, still pending; a destructor that waited for the
    // answer would hang here.
    EXPECT_EQ(request->Poll(), HttpStatus::Pending);
}

TEST(Analytics, AppendsALineForEachEventAcrossRuns) {
    const TemporaryFolder folder;
    // Each temporary stands for one run, so the second must append to the file it finds. The
    // quotes inside its value have to be escaped to keep the line valid JSON.
    AnalyticsFile(folder.Path()).SendProgression(ProgressionStatus::Start, "1");
    AnalyticsFile(folder.Path()).SendProgression(ProgressionStatus::Fail, "\"2\"");

    EXPECT_EQ(folder.Read("analytics.jsonl"), R"({"status": "Start", "progression": "1"}
{"status": "Fail", "progression": "\"2\""}
)");
}

TEST(Analytics, AFileThatCannotBeWrittenIsReportedOnce) {
    Harness engine;
    AnalyticsFile analytics(engine.DataFolder().Path() / "missing");
    analytics.SendProgression(ProgressionStatus::Start, "1");
    analytics.SendProgression(ProgressionStatus::Complete, "1");
    EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr("analytics.jsonl")));
}

TEST(Device, ScoresTheFastestSoftwareRendererBelowAGpuOnASlowProcessor) {
    // The renderer's name outweighs a second argument a million times larger; that argument
    // decides between equal names.
    EXPECT_LT(DeviceScore("llvmpipe (LLVM 15.0.6, 256 bits)", 1e12), DeviceScore("Some GPU", 1e6));
    EXPECT_LT(DeviceScore("Some GPU", 1e6), DeviceScore("Some GPU", 1e7));

    const Harness engine;
    EXPECT_THAT(SdlDevice(*Platform::Current().display).BenchmarkScore(), AllOf(Gt(0), Le(100)));
}

TEST(Device, TellsTheSystemsUptimeAndOpensNothingButUrls) {
    Harness engine;
    SdlDevice device(*Platform::Current().display);
    EXPECT_GT(device.Uptime().count(), 0);

    device.Vibrate(std::chrono::milliseconds(10), 10);
    device.OpenUrl("--manual");
    device.OpenUrl("");
    // Exactly two errors, one for each refused string, so Vibrate may not report any, whatever the
    // hardware.
    EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr("not a URL"), HasSubstr("not a URL")));
}

} // namespace
