/*
 * Checks how a quality level is chosen, saved, selected and applied, how the manager publishes its
 * contract, and when shaders are warmed up. InitManager takes the saved level or, if that is
 * missing or invalid, recommends one from the device score, and then applies the level's record.
 * SetQuality saves a level and selects it in the engine, but its record waits for the next run,
 * which the tests play through Restart. The saved preference, the engine's active level and the
 * applied data are thus separate states that may disagree.
 */
#include "GraphicsFixture.h"
#include "engine/core/Application.h"
#include "engine/core/Lifetime.h"
#include "engine/platform/Preferences.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/materials/ShaderCollection.h"
#include "framework/modules/Modules.h"
#include "shell/graphics/CQM.h"
#include "shell/graphics/CShadersWarmUpHelper.h"
#include "shell/graphics/ImageEffects.h"
#include "shell/graphics/MShadersWarmUpHelper.h"
#include "shell/graphics/QualityConfig.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Testing;
using namespace Vantoru::GameGraphics;
using namespace testing;

namespace {

// Asks the running engine's preferences and is empty when no level is saved. Tests that check
// flushing read preferences.json instead.
std::optional<int> SavedQuality() {
    return Preferences::Current().GetInt(QualityManager::QualityFileName);
}

// Levels are compared by name because the name links a Quality value to the engine's
// configuration; the engine's list need not hold all of them.
std::string EngineQuality() {
    return QualitySettings::Current().Active().name;
}

/// Counts the quality changes it hears of.
struct Listener {
    void Heard() { ++changes; }
    // Delegates from separate calls count as the same subscription, which lets a test remove the
    // one it added earlier. They refer to this listener, so it must stay in place while
    // subscribed.
    Tarnwick::Common::Delegate<> Handler() { return {*this, &Listener::Heard, "Heard"}; }

    int changes = 0;
};

TEST(QualityManager, RecommendsALevelFromTheDeviceScoreAndSavesIt) {
    struct Case {
        float score;
        Quality level;
    };
    // The upper end of a band belongs to that band: 20 is still Low and 20.5 is Medium, 75 is
    // still High and 75.1 is Ultra.
    const Case cases[] = {
        {0, Quality::Low},     {3, Quality::Low},   {20, Quality::Low},      {20.5F, Quality::Medium},
        {45, Quality::Medium}, {75, Quality::High}, {75.1F, Quality::Ultra}, {100, Quality::Ultra},
    };
    for (const auto& [score, level] : cases) {
        HarnessSettings settings;
        settings.device.score = score;
        GraphicsFixture graphics(std::move(settings));
        graphics.manager->InitManager();

        EXPECT_EQ(graphics.manager->Quality(), level) << score;
        EXPECT_EQ(EngineQuality(), EnumName(level)) << score;
        EXPECT_THAT(graphics.engine.DataFolder().Read("preferences.json"),
                    HasSubstr(fmt::format(R"("qualitySettings": {})", static_cast<int>(level))))
            << "flushed at once, for " << score;
    }
}

TEST(QualityManager, DrawingInSoftwareGetsAFullSizePictureWithoutMultisampling) {
    // Scores up to 20 recommend Low, and no configuration is passed in, so this holds the game's
    // own settings for that level to these values.
    for (const float score : {1.0F, 20.0F}) {
        HarnessSettings settings;
        settings.device.score = score;
        GraphicsFixture graphics(std::move(settings));
        graphics.manager->InitManager();

        const std::optional<QualityData> applied = graphics.manager->CurrentQualityData();
        ASSERT_TRUE(applied);
        EXPECT_EQ(applied->GeneralDownsample, GeneralDownsample::Native) << score;
        EXPECT_FALSE(applied->PostProcessEnabled) << "no full-screen copy, for " << score;
        EXPECT_EQ(applied->GeneralTargetFps, TargetFps::Fps60) << score;
        // Both 0 and 1 mean no multisampling, so either is accepted.
        EXPECT_LE(QualitySettings::Current().Active().antiAliasing, 1) << score;
    }
}

TEST(QualityManager, ReadsTheSavedLevelOnTheNextRunWithoutBenchmarking) {
    HarnessSettings settings;
    settings.device.score = 45;
    GraphicsFixture graphics(std::move(settings));
    graphics.manager->InitManager();
    ASSERT_EQ(graphics.manager->Quality(), Quality::Medium);

    // A score of 100 would recommend Ultra if the device were judged again, so staying at Medium
    // proves that the saved level was used.
    graphics.engine.Device().score = 100;
    graphics.Restart();
    graphics.manager->InitManager();
    EXPECT_EQ(graphics.manager->Quality(), Quality::Medium);
}

TEST(QualityManager, RecommendsAnewWhenTheSavedLevelIsNoLevel) {
    // The values are one below the range, one past Ultra, which is 3, and a text instead of a
    // number. Each must be replaced by the level for score 60, which is High, saved as 2.
    for (const std::string saved : {"-1", "4", R"("High")"}) {
        HarnessSettings settings;
        settings.device.score = 60;
        settings.preferences = fmt::format(R"({{"qualitySettings": {}}})", saved);
        GraphicsFixture graphics(std::move(settings));
        graphics.manager->InitManager();

        EXPECT_EQ(graphics.manager->Quality(), Quality::High) << saved;
        EXPECT_EQ(SavedQuality(), 2) << saved;
    }
}

TEST(QualityManager, TheSavedLevelSelectsTheEngineConfigurationAndAppliesItsRecord) {
    HarnessSettings settings;
    settings.preferences = R"({"qualitySettings": 2})";
    // The other records are empty but must be present, since a configuration that lacks a level
    // does not load.
    GraphicsFixture graphics(std::move(settings), R"({"type": "QualityConfig", "qualitySettingsDict": {
        "Low": {}, "Medium": {}, "Ultra": {},
        "High": {"GeneralDownsample": "Downsample4x4", "GeneralTargetFps": "Fps60", "PostProcessEnabled": false}}})");
    // Cleared first, so that the 60 found below can only have been set by InitManager.
    Application::SetTargetFrameRate(0);
    Listener listener;
    graphics.manager->AddOnQualityChanged(listener.Handler());
    EXPECT_FALSE(graphics.manager->CurrentQualityData());

    graphics.manager->InitManager();
    EXPECT_EQ(EngineQuality(), "High");
    EXPECT_EQ(graphics.manager->CurrentQualityData(),
              (QualityData{.GeneralDownsample = GeneralDownsample::Downsample4x4,
                           .GeneralTargetFps = TargetFps::Fps60,
                           .PostProcessEnabled = false}));
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    // InitManager announces its level too, so those who subscribe before it get one call without
    // any SetQuality.
    EXPECT_EQ(listener.changes, 1);
    // The component is added although this record turns the pass off; switching itself off is left
    // to the component.
    EXPECT_TRUE(graphics.Find("Quality Camera")->GetComponent<ImageEffects>()) << "the pass is added";
}

TEST(QualityManager, SettingALevelSavesAndSelectsItButLeavesTheAppliedSettingsForTheNextRun) {
    HarnessSettings settings;
    settings.preferences = R"({"qualitySettings": 0})";
    GraphicsFixture graphics(std::move(settings));
    graphics.manager->InitManager();
    const std::optional<QualityData> low = graphics.manager->CurrentQualityData();
    ASSERT_TRUE(low);
    // 45 is a marker set after InitManager: if SetQuality applied the new level's frame rate, it
    // would be overwritten.
    Application::SetTargetFrameRate(45);
    Listener listener;
    graphics.manager->AddOnQualityChanged(listener.Handler());

    graphics.manager->SetQuality(Quality::Ultra);
    EXPECT_EQ(graphics.manager->Quality(), Quality::Ultra);
    EXPECT_EQ(EngineQuality(), "Ultra");
    EXPECT_THAT(graphics.engine.DataFolder().Read("preferences.json"), HasSubstr(R"("qualitySettings": 3)"));
    EXPECT_EQ(listener.changes, 1);
    EXPECT_EQ(graphics.manager->CurrentQualityData(), low);
    EXPECT_EQ(Application::TargetFrameRate(), 45);

    graphics.manager->RemoveOnQualityChanged(listener.Handler());
    graphics.manager->SetQuality(Quality::Medium);
    EXPECT_EQ(listener.changes, 1);

    // Only the new run applies a record again. Medium was saved last, so its halved size is in
    // force now, not that of Ultra.
    graphics.Restart();
    graphics.manager->InitManager();
    EXPECT_EQ(EngineQuality(), "Medium");
    EXPECT_EQ(graphics.manager->CurrentQualityData()->GeneralDownsample, GeneralDownsample::Downsample2x2);
}

TEST(QualityManager, ADenseAndroidScreenHalvesAFullSizeLevelForTheRestOfTheRun) {
    struct Case {
        DeviceKind kind;
        float dpi;
        GeneralDownsample applied;
    };
    // Level 2 is High, which the game draws at full size. Android at 720 dpi halves it, while 640
    // does not, and a desktop keeps full size even at 720.
    const Case cases[] = {
        {DeviceKind::Android, 720, GeneralDownsample::Downsample2x2},
        {DeviceKind::Android, 640, GeneralDownsample::Native},
        {DeviceKind::Desktop, 720, GeneralDownsample::Native},
    };
    for (const auto& [kind, dpi, applied] : cases) {
        HarnessSettings settings;
        settings.dpi = dpi;
        settings.device.kind = kind;
        settings.preferences = R"({"qualitySettings": 2})";
        GraphicsFixture graphics(std::move(settings));
        graphics.manager->InitManager();

        EXPECT_EQ(graphics.manager->CurrentQualityData()->GeneralDownsample, applied) << dpi;
        // Loading again returns the object that the manager has altered, so later readers of the
        // configuration see the halved value as well.
        EXPECT_EQ(Content::Load<QualityConfig>("configs/QualityConfig.json")
                      ->qualitySettingsDict.At(Quality::High)
                      .GeneralDownsample,
                  applied)
            << "the record itself changes";
    }
}

TEST(QualityManager, AnEngineWithoutAConfigurationOfTheNameKeepsItsLevel) {
    Harness engine({.registerTypes = Game::RegisterTypes});
    engine.WriteContent("configs/engine/Quality.json", R"({"type": "QualitySettings", "level": 1,
        "levels": [{"name": "Low"}, {"name": "Medium"}, {"name": "High"}]})");
    // The levels are read when the engine starts, so the file written above needs a restart to
    // take effect.
    engine.Restart();
    const auto manager = engine.Spawn(R"({"components": {"QualityManager": {}}})")->GetComponent<QualityManager>();

    manager->SetQuality(Quality::Ultra);
    // The engine has no Ultra here and stays at level 1, Medium, yet the choice is still saved as
    // 3.
    EXPECT_EQ(EngineQuality(), "Medium");
    EXPECT_EQ(SavedQuality(), 3);
}

TEST(QualityManager, ALevelWithoutARecordIsAContentError) {
    Harness engine({.registerTypes = Game::RegisterTypes});
    engine.WriteContent("configs/Partial.json", R"({"type": "QualityConfig", "qualitySettingsDict": {
        "Low": {}, "Medium": {}, "Ultra": {}}})");

    // The gap is reported while loading, with the level's name, and not when a manager first asks
    // for the record.
    EXPECT_THAT([] { Content::Load<QualityConfig>("configs/Partial.json"); },
                ThrowsMessage<ContentError>(HasSubstr(R"(expected a record for "High")")));
}

TEST(QualityManager, PublishesItselfWhenEnabledAndOnceOnly) {
    GraphicsFixture graphics;
    const auto contract = Tarnwick::Common::Modules::All().Resolve<CQM>();
    ASSERT_TRUE(contract);
    EXPECT_EQ(contract->QualityManager.Value(), Handle<IQualityManager>(graphics.manager));
    EXPECT_FALSE(SavedQuality()) << "nothing is read or saved before InitManager";

    // Switching the manager off and on must neither withdraw the contract nor publish a second
    // one, since others may hold on to the first. Only destroying the manager withdraws it.
    graphics.manager->SetEnabled(false);
    graphics.manager->SetEnabled(true);
    EXPECT_EQ(Tarnwick::Common::Modules::All().Resolve<CQM>(), contract);

    Destroy(graphics.manager);
    graphics.engine.Frame();
    EXPECT_FALSE(Tarnwick::Common::Modules::All().Resolve<CQM>()) << "withdrawn with the manager";
}

TEST(ShadersWarmUp, WarmsUpWhenEnabledAndOnRequestWhileEnabled) {
    GraphicsFixture graphics;
    // No request has been made yet, so placing the enabled helper was enough to warm its
    // collection.
    EXPECT_TRUE(Content::Load<ShaderCollection>("shaders/WarmUp.json")->IsWarmedUp());
    const auto contract = Tarnwick::Common::Modules::All().Resolve<CShadersWarmUpHelper>();
    ASSERT_TRUE(contract);
    const auto helper = graphics.Find("ShadersWarmUp")->GetComponent<MShadersWarmUpHelper>();
    // Collections not yet warmed show which requests reach the helper.
    const auto cold = [&](const std::string& path) {
        // Give a new path on each call: loading a path again returns the object already held,
        // which may be warm.
        graphics.engine.WriteContent(path,
                                     R"({"type": "ShaderCollection", "variants": [{"shader": "shaders/Unlit.json"}]})");
        return Content::Load<ShaderCollection>(path);
    };

    helper->Shaders = cold("shaders/Requested.json");
    contract->WarmUp.Execute();
    EXPECT_TRUE(helper->Shaders->IsWarmedUp());

    helper->SetEnabled(false);
    helper->Shaders = cold("shaders/WhileDisabled.json");
    // The contract outlives the disabling and can still be called, but the request has no effect
    // on the helper.
    contract->WarmUp.Execute();
    EXPECT_FALSE(helper->Shaders->IsWarmedUp()) << "heard while disabled";
    helper->SetEnabled(true);
    // Enabling warms the current collection by itself, without a further request.
    EXPECT_TRUE(helper->Shaders->IsWarmedUp());
    EXPECT_EQ(Tarnwick::Common::Modules::All().Resolve<CShadersWarmUpHelper>(), contract);
}

} // namespace
