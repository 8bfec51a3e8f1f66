/*
 * Tests how a manager binds reactive properties to stored preferences and how it packs dates and
 * objects into strings. Binding happens during initialisation and loads the stored value or the
 * default; later changes are written back, which a restart of the engine then proves. The
 * protected helpers are made public so that single values can be checked without a binding.
 */
#include "engine/content/Describe.h"
#include "framework/modules/data/DataManager.h"
#include "support/Harness.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

using namespace Engine;
using namespace Tarnwick::Common;
using namespace Testing;
using namespace testing;

namespace {

class Saves : public Modules::Data::DataManager<Saves> {
    ENGINE_TYPE(Saves);

public:
    using DataManager::GetDateTimeFromPrefs;
    using DataManager::GetSerializedFromPrefs;
    using DataManager::SetDateTimeToPrefs;
    using DataManager::SetSerializableToPrefs;

    ReactiveProperty<int> level;
    ReactiveProperty<float> volume;
    ReactiveProperty<bool> sound;
    ReactiveProperty<std::string> name;
    ReactiveProperty<DateTime> lastPlayed;

private:
    Task<> ManagerInitialization() override {
        BindIntRP(level, "Level", 1);
        BindFloatRP(volume, "Volume", 0.5F);
        BindBoolRP(sound, "Sound");
        BindStringRP(name, "Name", "Nobody", true);
        BindDateTimeRP(lastPlayed, "LastPlayed", {});
        co_return;
    }
};
ENGINE_DESCRIBE(Saves, DataManager<Saves>, "Test.Saves") {}

TEST(DataManager, BoundValuesSurviveARestart) {
    Harness engine({.preferences = R"({"Sound": 7, "LastPlayed": "-1", "Stray": 1})"});
    auto saves = engine.Add<Saves>();
    // The stored 7 counts as true, as it is not zero.
    EXPECT_TRUE(saves->sound.Value());
    EXPECT_EQ(saves->lastPlayed.Value(), DateTime{}) << "-1 stands for no date";
    // The key was absent, so binding has already written the default 1 to the preferences.
    EXPECT_EQ(Preferences::Current().GetInt("Level"), 1);

    // Clears the whole store, including the key "Stray" that no property is bound to, so it must
    // come before the new values are set.
    saves->ResetData();
    const DateTime now = DateTime::Now();
    saves->volume.SetValue(0.25F);
    saves->lastPlayed.SetValue(now);
    saves->name.SetValue("Ada");
    EXPECT_THAT(engine.DataFolder().Read("preferences.json"), AllOf(HasSubstr("Ada"), Not(HasSubstr("Stray"))));

    engine.Restart();
    saves = engine.Add<Saves>();
    EXPECT_FALSE(saves->sound.Value());
    EXPECT_EQ(saves->volume.Value(), 0.25F);
    EXPECT_EQ(saves->name.Value(), "Ada");
    EXPECT_EQ(saves->lastPlayed.Value(), now);
}

TEST(DataManager, DateTimesArePackedWithTheirKindAndLocalOnesAsUniversalTime) {
    Harness engine;
    const auto saves = engine.Add<Saves>();
    // The text is the tick count with the kind in the top two bits: Unspecified adds nothing, Utc
    // adds 2^62 and Local sets the sign bit. In the last case the three hours take the ticks below
    // zero, so they wrap within the lower 62 bits and must still read back as the same moment.
    const std::pair<DateTime, const char*> cases[] = {
        {{DateTime::UnixEpoch, DateTimeKind::Unspecified}, "621355968000000000"},
        {{DateTime::UnixEpoch, DateTimeKind::Utc}, "5233041986427387904"},
        {{DateTime::UnixEpoch + std::chrono::hours(3), DateTimeKind::Local}, "-8602016068854775808"},
        {{{}, DateTimeKind::Local}, "-4611686126427387904"},
    };
    // In this notation the zone is three hours ahead of UTC, so 03:00 local time is stored as the
    // epoch itself.
    setenv("TZ", "EAST-3", 1);
    for (const auto& [moment, text] : cases) {
        saves->SetDateTimeToPrefs("When", moment);
        EXPECT_EQ(Preferences::Current().GetString("When"), text);
        EXPECT_EQ(saves->GetDateTimeFromPrefs("When", {}), moment);
    }
    unsetenv("TZ");

    // Trailing text after the digits throws and does not yield the fallback.
    Preferences::Current().SetString("When", "12x");
    EXPECT_THROW(saves->GetDateTimeFromPrefs("When", {}), std::invalid_argument);
}

TEST(DataManager, ObjectsAreStoredAsJson) {
    Harness engine({.preferences = R"({"Empty": "", "Null": "null", "Broken": "[1,"})"});
    const auto saves = engine.Add<Saves>();
    const std::vector fallback{9};
    saves->SetSerializableToPrefs("List", std::vector{1, 2});

    EXPECT_THAT(saves->GetSerializedFromPrefs("List", fallback), ElementsAre(1, 2));
    // All three give the fallback, but only the empty text and the JSON null also log an error; an
    // absent key is silent.
    for (const char* key : {"Absent", "Empty", "Null"}) {
        EXPECT_EQ(saves->GetSerializedFromPrefs(key, fallback), fallback);
    }
    EXPECT_THROW(saves->GetSerializedFromPrefs("Broken", fallback), nlohmann::json::exception);
    EXPECT_THAT(engine.TakeErrors(), ElementsAre(EndsWith(R"(from key "Empty")"), EndsWith(R"(from key "Null")")));
}

} // namespace
