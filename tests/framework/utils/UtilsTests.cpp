/*
 * Checks the stateless helpers in Utils and Int2, mostly through tables of inputs and expected
 * results. Tests that depend on the screen, preferences, random numbers or materials start a
 * Harness first, since those helpers work on engine state. The local-time test changes the
 * process's time zone and puts it back.
 */
#include "engine/core/Lifetime.h"
#include "engine/core/Random.h"
#include "engine/platform/Preferences.h"
#include "engine/render/materials/Material.h"
#include "framework/utils/Int2.h"
#include "framework/utils/misc/Utils.h"
#include "support/Harness.h"
#include "support/Matchers.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>

using namespace Engine;
using namespace Tarnwick::Common;
using namespace Tarnwick::Common::Misc;
using namespace Testing;
using namespace testing;

namespace {

TEST(Utils, FormatFloatKeepsThreeFiguresAndALetter) {
    // Halves round away from zero, so 0.25 gives 0.3 and 1500 gives 2k, while 999499 stays at
    // 999k. A trailing .0 is dropped, also after rounding: 99.96 becomes 100. Negative numbers get
    // no letter, -0.04 loses its sign, and not-a-number gives an empty text.
    const std::pair<float, const char*> cases[] = {
        {12.34F, "12.3"}, {5, "5"},        {0.25F, "0.3"},      {-0.04F, "0"}, {-5000, "-5000"},
        {99.96F, "100"},  {999.4F, "999"}, {1499, "1k"},        {1500, "2k"},  {999'499, "999k"},
        {2.5e6F, "3m"},   {7e9F, "7000m"}, {std::nanf(""), ""},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(Utils::FormatFloat(value), text) << value;
    }
}

TEST(Utils, StringToFloatTakesACommaForThePoint) {
    EXPECT_EQ(Utils::StringToFloat("3,5"), 3.5F);
    EXPECT_EQ(Utils::StringToFloat(" -1.5e2 "), -150);
    EXPECT_EQ(Utils::StringToFloat("+2"), 2);
    // The sign may also follow the number, but it must touch it and there can be just one: -1- and
    // 1 with a detached minus are refused below.
    EXPECT_EQ(Utils::StringToFloat(" 3,5- "), -3.5F);
    EXPECT_EQ(Utils::StringToFloat("2+"), 2);
    for (const char* text : {"", "abc", "1.5x", "+-1", "1 2", "-1-", "-", "1 -"}) {
        EXPECT_THROW(Utils::StringToFloat(text), std::invalid_argument) << text;
    }
}

TEST(Utils, UIScreenSizeFollowsTheReferenceAndTheOrientation) {
    // The tall screen keeps a width of 750: 750 * 1920 / 1080 = 1333. The squarer 1200 by 1500
    // keeps a height of 1334 instead: 1334 * 1200 / 1500 = 1067. Landscape swaps the two sides.
    const std::pair<glm::ivec2, Vec2> cases[] = {
        {{1080, 1920}, {750, 1333}}, {{1200, 1500}, {1067, 1334}}, {{1920, 1080}, {1333, 750}}};
    for (const auto& [screen, virtualSize] : cases) {
        const Harness engine({.screenSize = screen});
        EXPECT_EQ(Utils::UI::UIScreenSize(), virtualSize);
        // The middle of the screen must map to the middle of the virtual area.
        EXPECT_THAT(Utils::UI::InputToVirtualCoords(Vec2(screen) / 2.0F), Near(virtualSize / 2.0F));
    }
}

TEST(Utils, CyrillicLettersAreFoundIncludingYo) {
    // Both cases of yo lie outside the unbroken Unicode range that holds the other Russian
    // letters, so a plain range check would miss them.
    for (const char* text : {"Привет", "abc я", "ёж", "Ёлка", "ЖЖ"}) {
        EXPECT_TRUE(Utils::String::DoesContainCyrillicSymbols(text)) << text;
    }
    // The last text is a Cyrillic letter that Russian does not use, and it does not count.
    for (const char* text : {"", "Hello", "Ωμέγα", "ђ"}) {
        EXPECT_FALSE(Utils::String::DoesContainCyrillicSymbols(text)) << text;
    }
}

TEST(Utils, VersionsAreParsedFromTheirFirstTwoNumbersAndComparedInVersionOrder) {
    using Utils::App::Version;
    // The third number is dropped, so 1.2.3 parses as 1.2.0, and a leading v and trailing words
    // are tolerated. A dash right after the second number is refused.
    EXPECT_EQ(Utils::App::ParseVersion("v1.2.3 beta"), (Version{1, 2, 0}));
    EXPECT_EQ(Utils::App::ParseVersion("10.04"), (Version{10, 4, 0}));
    for (const char* text : {"1", "", "1.", "1.2-3", "a.b"}) {
        EXPECT_THROW(Utils::App::ParseVersion(text), std::invalid_argument) << text;
    }

    // Each row gives the needed version, the app's version and whether it may play. Equal versions
    // pass, and the major number decides first: 1.9 does not satisfy 2.0.
    const std::tuple<Version, Version, bool> cases[] = {{{1, 5, 0}, {1, 6, 0}, true},
                                                        {{1, 5, 0}, {2, 0, 0}, true},
                                                        {{1, 5, 0}, {1, 5, 0}, true},
                                                        {{1, 5, 0}, {1, 4, 9}, false},
                                                        {{2, 0, 0}, {1, 9, 0}, false}};
    for (const auto& [needed, app, playable] : cases) {
        EXPECT_EQ(Utils::App::IsVersionPlayable(needed, app), playable) << app.major << "." << app.minor;
    }
}

TEST(Utils, ConsentCountsOnlyWhenItIsStoredAsOne) {
    // A stored 2 is not consent: the value has to be exactly 1, and a missing entry counts as
    // none.
    const Harness engine({.preferences = R"({"GDPRConsent": 2})"});
    EXPECT_FALSE(Utils::App::GdprConsent());
    Utils::App::SetGdprConsent(true);
    EXPECT_TRUE(Utils::App::GdprConsent());
    Utils::App::SetGdprConsent(false);
    EXPECT_EQ(Preferences::Current().GetInt("GDPRConsent"), 0);
    Preferences::Current().DeleteAll();
    EXPECT_FALSE(Utils::App::GdprConsent());
}

TEST(Utils, RandomStringsComeFromTheClockAndLeaveTheGamesSequenceAlone) {
    Harness engine;
    Random::Seed(7);
    // These draws are the reference for seed 7. The loop seeds again and makes a text before
    // drawing, so one extra draw from the game's generator would shift the numbers.
    const std::vector<int> game{Random::Range(0, 1000), Random::Range(0, 1000), Random::Range(0, 1000)};

    std::vector<std::string> texts;
    for (int i = 0; i < 2; ++i) {
        Random::Seed(7);
        texts.push_back(Utils::String::RandomString(16));
        EXPECT_EQ((std::vector{Random::Range(0, 1000), Random::Range(0, 1000), Random::Range(0, 1000)}), game);
    }
    // Both texts were made right after the same seed, so they would be equal if they came from the
    // game's generator.
    EXPECT_NE(texts[0], texts[1]) << "the game's seed does not choose them";
    EXPECT_THAT(texts[0], MatchesRegex("[A-Z0-9]{16}"));
}

TEST(Utils, UnixTimestampsAreWholeMillisecondsOfUniversalTime) {
    const DateTime oneAndAHalf{DateTime::UnixEpoch + std::chrono::milliseconds(1500), DateTimeKind::Utc};
    EXPECT_EQ(Utils::Time::ConvertDateTimeToUnixTimestamp(oneAndAHalf), 1500);
    // With 9999 ticks more the time still lies within the same millisecond, so the remainder is
    // cut off and not rounded up.
    EXPECT_EQ(
        Utils::Time::ConvertDateTimeToUnixTimestamp({oneAndAHalf.ticks + DateTime::Ticks(9999), oneAndAHalf.kind}),
        1500);
    EXPECT_EQ(Utils::Time::UnixTimestampToDateTime("1500"), oneAndAHalf);
}

TEST(Utils, SecondsNowCountsFromTheFirstDayOfYearOneToTheLocalTime) {
    // A zone five and a half hours ahead of universal time, whatever the machine's own.
    const char* const zone = std::getenv("TZ");
    // The value is copied because setenv may invalidate the pointer that getenv returned.
    const std::optional<std::string> machineZone = zone ? std::optional<std::string>(zone) : std::nullopt;
    // POSIX zone strings count the offset westward, so -5:30 means ahead of universal time, here
    // by 19800 s.
    setenv("TZ", "<+0530>-5:30", 1);
    constexpr double YearOneToUnixEpoch = 62'135'596'800;
    constexpr double ZoneAhead = 5.5 * 3600;
    const auto sinceUnixEpoch = std::chrono::system_clock::now().time_since_epoch();

    // The clock is read twice, once above and once inside SecondsNow, and the tolerance of one
    // second covers the gap.
    EXPECT_NEAR(Utils::Time::SecondsNow(),
                YearOneToUnixEpoch + ZoneAhead + std::chrono::duration<double>(sinceUnixEpoch).count(), 1);
    // Restores the zone for later tests, or removes the variable if there was none. tzset makes
    // the C library read it again.
    machineZone ? setenv("TZ", machineZone->c_str(), 1) : unsetenv("TZ");
    tzset();
}

TEST(Utils, GroundDistancesAndProjections) {
    // Height is ignored: the ground offsets 3 and 4 give 9 + 16 = 25. The 2D variant ignores z
    // instead of y.
    EXPECT_EQ(Utils::Math::PlaneDistSquared({1, 5, 1}, {4, -5, 5}), 25);
    EXPECT_EQ(Utils::Math::PlaneDistSquared2D({1, 1, 5}, {4, 5, -5}), 25);
    EXPECT_TRUE(Utils::Math::IsPlaneDistCloser({0, 0, 0}, {3, 9, 4}, 5.1F));
    // The ground distance is exactly 5, so a distance equal to the limit already counts as
    // farther.
    EXPECT_TRUE(Utils::Math::IsPlaneDistFarther({0, 0, 0}, {3, 9, 4}, 5));
    EXPECT_EQ(Utils::Math::GetProjection({5, 5}, {0, 0}, {10, 0}), Vec2(5, 0));
    // Both ends of the line coincide, which gives no direction to project on, and the result is
    // that point.
    EXPECT_EQ(Utils::Math::GetProjection({5, 5}, {1, 1}, {1, 1}), Vec2(1, 1));
}

TEST(Utils, RenderModesSetTheBlendingOfAMaterial) {
    const Harness engine;
    const auto material = Assets::Create<Material>("Glass");
    Utils::ChangeRenderMode(*material, Utils::BlendMode::Fade);
    EXPECT_EQ(material->GetFloat("_SrcBlend"), 5);
    EXPECT_EQ(material->GetFloat("_DstBlend"), 10);
    EXPECT_EQ(material->GetFloat("_ZWrite"), 0);
    EXPECT_THAT(material->Keywords(), ElementsAre("_ALPHABLEND_ON"));
    EXPECT_EQ(material->RenderQueue(), 3000);

    // Changing the mode must take away the previous mode's keyword, or the material would carry
    // both. Opaque leaves none.
    Utils::ChangeRenderMode(*material, Utils::BlendMode::Cutout);
    EXPECT_THAT(material->Keywords(), ElementsAre("_ALPHATEST_ON"));
    EXPECT_EQ(material->RenderQueue(), 2450);
    Utils::ChangeRenderMode(*material, Utils::BlendMode::Opaque);
    EXPECT_THAT(material->Keywords(), IsEmpty());
    EXPECT_EQ(material->GetFloat("_DstBlend"), 0);
    DestroyImmediate(material);
}

TEST(Int2, DividesTowardZeroAndByZeroGivesZero) {
    // Each component is divided on its own: 7 / 2 gives 3, and -3 / 0 gives 0 instead of a
    // division fault. Below, -7 / 2 gives -3, not -4.
    EXPECT_EQ((Int2{7, -3} / Int2{2, 0}), (Int2{3, 0}));
    EXPECT_EQ((Int2{-7, 9} / Int2{2, -4}), (Int2{-3, -2}));
    EXPECT_EQ((Int2{3, 4} * Vec2(0.5F, 2)), Vec2(1.5F, 8));
    // The upper bounds are exclusive: 2 and 5 fit in 3 by 6, while x = 3 or y = 6 is already
    // outside.
    EXPECT_TRUE((Int2{2, 5}).CheckIfInBounds(Int2{3, 6}));
    EXPECT_FALSE((Int2{3, 0}).CheckIfInBounds(Int2{3, 6}));
    EXPECT_FALSE((Int2{0, 6}).CheckIfInBounds(Int2{3, 6}));
    EXPECT_EQ((Int2{-2, 3}).ToStringRaw(), "(-2:3)");
}

} // namespace
