/*
 * Drives the screenshot tool with simulated key presses and checks what reaches the data folder,
 * the log, the error list and the time scale. The tests build their own harness and add the tool
 * to it, so the files and log lines they read come from their own key presses. Outside a
 * development build they skip before a harness is made.
 */
#include "Game.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "framework/utils/misc/Utils.h"
#include "shell/devtools/Screenshot.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <regex>

using namespace Engine;
using namespace Testing;
using namespace testing;
using Vantoru::Pellworth::DevTools::Screenshot;

namespace {

std::vector<std::string> FilesIn(const std::filesystem::path& folder, std::string_view prefix) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with(prefix)) {
            names.push_back(entry.path().filename().string());
        }
    }
    // Directory iteration has no fixed order, so the names are sorted to let callers compare them
    // by position.
    std::ranges::sort(names);
    return names;
}

TEST(Screenshot, ReturnSavesANumberedPictureOfTheScreenInTheDataFolder) {
    if (!Application::IsDevelopmentBuild) {
        GTEST_SKIP() << "the screenshot tool does nothing in a release build";
    }
    Harness engine({.registerTypes = Game::RegisterTypes, .screenSize = {54, 96}});
    engine.Add<Screenshot>();
    // The clock is read on both sides of the key presses, because the time in the file name must
    // fall between the two readings.
    const double before = Tarnwick::Common::Misc::Utils::Time::SecondsNow();
    engine.PressKey(Key::Return);
    engine.PressKey(Key::Return);
    const double after = Tarnwick::Common::Misc::Utils::Time::SecondsNow();

    const std::vector<std::string> files = FilesIn(engine.DataFolder().Path(), "Screen");
    ASSERT_THAT(files, ElementsAre(StartsWith("Screen2_54x96_"), StartsWith("Screen3_54x96_")));
    std::smatch seconds;
    ASSERT_TRUE(std::regex_match(files[0], seconds, std::regex(R"(Screen2_54x96_([0-9.]+)\.png)"))) << files[0];
    // The lower bound is rounded down so that a name with whole seconds passes too: if the first
    // reading is 12.7, a name holding 12 is accepted.
    EXPECT_THAT(std::stod(seconds[1]), AllOf(Ge(std::floor(before)), Le(after)));
    EXPECT_THAT(engine.TakeLog(),
                ElementsAre("Screenshot " + files[0] + " saved.", "Screenshot " + files[1] + " saved."));
    // A PNG file starts with one non-text byte before the letters PNG, hence the offset of 1.
    EXPECT_EQ(engine.DataFolder().Read(files[0]).substr(1, 3), "PNG");
}

TEST(Screenshot, AFailedCaptureIsAnErrorAndNotReportedAsSaved) {
    if (!Application::IsDevelopmentBuild) {
        GTEST_SKIP() << "the screenshot tool does nothing in a release build";
    }
    Harness engine({.registerTypes = Game::RegisterTypes, .screenSize = {54, 96}});
    engine.Add<Screenshot>();
    const std::filesystem::path folder = engine.DataFolder().Path();
    std::filesystem::remove_all(folder);
    // A plain file now occupies the folder's path, so nothing can be created beneath it and saving
    // has to fail.
    std::ofstream(folder) << "not a folder";

    engine.PressKey(Key::Return);
    EXPECT_THAT(engine.TakeErrors(), Contains(HasSubstr("The screen was not captured")));
    EXPECT_THAT(engine.TakeLog(), IsEmpty());
    std::filesystem::remove(folder);
    std::filesystem::create_directory(folder);
}

TEST(Screenshot, SpacePausesTheGameAndResumesIt) {
    if (!Application::IsDevelopmentBuild) {
        GTEST_SKIP() << "the screenshot tool does nothing in a release build";
    }
    Harness engine({.registerTypes = Game::RegisterTypes});
    const auto tool = engine.Add<Screenshot>();
    engine.PressKey(Key::Space);
    EXPECT_TRUE(tool->Paused());
    EXPECT_EQ(Time::Scale(), 0);
    engine.PressKey(Key::Space);
    EXPECT_FALSE(tool->Paused());
    EXPECT_EQ(Time::Scale(), 1);
}

} // namespace
