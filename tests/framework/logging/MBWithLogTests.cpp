/*
 * Checks that a log helper of a component still writes its class name before the message once the
 * component's own object has been destroyed, inside the same frame callback.
 */
#include "engine/content/Describe.h"
#include "engine/core/Lifetime.h"
#include "framework/logging/MBWithLog.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Testing;
using namespace testing;

namespace {

/// Of no namespace; it destroys its object and then reports.
class Doomed : public Druskel::Utilities::MBWithLog {
    ENGINE_TYPE(Doomed);

    void EachFrame() override {
        LogWarning(3);
        // The owner dies right here and not at the end of the frame, so the next line runs on a
        // component without an object.
        DestroyImmediate(Owner());
        LogError("gone");
    }
};
ENGINE_DESCRIBE(Doomed, MBWithLog, "Doomed") {}

TEST(MBWithLog, PrefixesTheClassNameAndStillLogsOnceDestroyed) {
    Harness engine;
    engine.Add<Doomed>();
    engine.Frame();

    EXPECT_THAT(engine.TakeLog(), ElementsAre("<b>[Doomed]:</b> 3"));
    EXPECT_THAT(engine.TakeErrors(), ElementsAre("<b>[Doomed]:</b> gone"));
}

} // namespace
