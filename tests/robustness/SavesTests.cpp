/*
 * Starts the game on preferences that are damaged, extreme or merely odd, and checks that it comes
 * up, keeps what can still be read and lets a round be won. A table pairs each save text with the
 * values expected after the start and the errors expected on the way. The text goes in through the
 * fixture's constructor, before the start, and the test then reads the values back from MData. A
 * text that is no JSON object costs the whole save, while a single bad value costs only itself.
 */
#include "robustness/GameProbe.h"
#include "shell/managers/MData.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <random>

using namespace Testing;
using namespace testing;
using Vantoru::Pellworth::AppManagers::MData;

namespace {

constexpr int Largest = std::numeric_limits<int>::max();
constexpr int Smallest = std::numeric_limits<int>::min();

/// What the player keeps of a save.
struct Kept {
    int level = 0;
    int money = 0;
    bool sound = true;
    bool vibration = true;
    int gamesPlayed = 0;
    // Only the first entry of the list is compared, so a save with sixteen upgrades still matches
    // one that expects 1.
    int firstUpgrade = 0;
    bool operator==(const Kept&) const = default;
};

// GoogleTest prints both sides of a failed comparison with this, which makes the field that
// differs readable.
std::ostream& operator<<(std::ostream& out, const Kept& kept) {
    return out << fmt::format("level {}, money {}, sound {}, vibration {}, games {}, first upgrade {}", kept.level,
                              kept.money, kept.sound, kept.vibration, kept.gamesPlayed, kept.firstUpgrade);
}

/// A sound save, which each case spoils in one way.
const nlohmann::json Good = {{"Level", 2},       {"Money", 321},          {"SoundEnabled", 0}, {"VibrationEnabled", 0},
                             {"GamesPlayed", 4}, {"UpgradeLevels", "[1]"}};
// Differs from Defaults in every field, so a value that fell back to its default cannot pass for
// one that was kept.
constexpr Kept GoodKept{
    .level = 2, .money = 321, .sound = false, .vibration = false, .gamesPlayed = 4, .firstUpgrade = 1};
constexpr Kept Defaults{};

// One row of the table. The name becomes part of the test's name, so it must be unique and hold
// only letters, digits or underscores.
struct Save {
    std::string name;
    std::string text;
    Kept kept;
    /// Errors that starting on it reports, each naming this.
    std::vector<std::string> errorsAbout = {};
};

// GoogleTest finds this by its name. It prints the case's name alone, since some of the texts hold
// raw bytes.
void PrintTo(const Save& save, std::ostream* out) {
    *out << save.name;
}

std::string Spoiled(const nlohmann::json& changes) {
    nlohmann::json save = Good;
    // Keys in `changes` replace those of the copy or are added to it, and the rest stay. Spoiling
    // "Level" alone thus leaves "Money" at 321.
    save.update(changes);
    return save.dump();
}

// Starts from GoodKept, so a case names only the fields it expects to lose.
Kept GoodWith(auto change) {
    Kept kept = GoodKept;
    change(kept);
    return kept;
}

std::string RandomBytes(std::uint64_t seed, std::size_t length) {
    // The standard fixes this generator's output for a given seed, so a case with random bytes is
    // the same on every run and platform.
    std::mt19937_64 random(seed);
    std::string bytes(length, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(random() & 0xFF);
    }
    return bytes;
}

// The cases run from texts that are lost whole, through readable ones with wrong types or extreme
// numbers, to broken lists inside a string. Negative numbers are not treated alike: the smallest
// int as level, money or upgrade is expected to become 0, but as GamesPlayed it is expected to
// stay.
std::vector<Save> SpoiledSaves() {
    // Cutting one character from its end removes just the closing brace, which leaves each value
    // complete and the text still unreadable.
    const std::string whole = Good.dump();
    const std::string unreadable = "preferences.json is unreadable";
    std::vector<Save> saves{
        {"Empty", "", Defaults, {unreadable}},
        {"Truncated", whole.substr(0, whole.size() / 2), Defaults, {unreadable}},
        {"CutAfterTheLastValue", whole.substr(0, whole.size() - 1), Defaults, {unreadable}},
        {"NotAnObject", "[1, 2, 3]", Defaults, {unreadable}},
        {"Null", "null", Defaults, {unreadable}},
        {"RandomBytes", RandomBytes(7, 300), Defaults, {unreadable}},
        {"RandomText", "{\"Level\": 3, \"Money\": ]]\x01\xff{{", Defaults, {unreadable}},
        {"NothingSaved", "{}", Defaults},
        {"AllGood", whole, GoodKept},
        {"UnknownKeys", Spoiled({{"Whatever", 5}, {"", "x"}}), GoodKept},
        {"WronglyTypedNumbers", Spoiled({{"Level", "two"}, {"Money", 3.5}, {"GamesPlayed", nlohmann::json::array()}}),
         GoodWith([](Kept& k) { k.level = 0, k.money = 0, k.gamesPlayed = 0; })},
        {"WronglyTypedSwitches", Spoiled({{"SoundEnabled", "off"}, {"VibrationEnabled", nlohmann::json::object()}}),
         GoodWith([](Kept& k) { k.sound = true, k.vibration = true; })},
        {"WronglyTypedOthers",
         Spoiled({{"TutorialCompleted", "yes"},
                  {"RoundsPlayed", true},
                  {"WinsInARow", nullptr},
                  {"LosesInARow", "1"},
                  {"SelectedSkinId", 1.5},
                  {"qualitySettings", "High"},
                  {"GDPRConsent", "1"}}),
         GoodKept},
        {"NumbersBeyondAnInt", Spoiled({{"Money", 1e12}, {"Level", 5000000000LL}, {"GamesPlayed", -1e300}}),
         GoodWith([](Kept& k) { k.level = 0, k.money = 0, k.gamesPlayed = 0; })},
        {"LargestValues",
         Spoiled({{"Level", Largest},
                  {"Money", Largest},
                  {"GamesPlayed", Largest},
                  {"RoundsPlayed", Largest},
                  {"WinsInARow", Largest},
                  {"LosesInARow", Largest},
                  {"SelectedSkinId", Largest},
                  {"TutorialCompleted", Largest},
                  {"qualitySettings", Largest},
                  {"GDPRConsent", Largest},
                  {"UpgradeLevels", fmt::format("[{0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}]", Largest)}}),
         GoodWith(
             [](Kept& k) { k.level = Largest, k.money = Largest, k.gamesPlayed = Largest, k.firstUpgrade = Largest; })},
        {"SmallestValues",
         Spoiled({{"Level", Smallest},
                  {"Money", Smallest},
                  {"GamesPlayed", Smallest},
                  {"RoundsPlayed", Smallest},
                  {"WinsInARow", Smallest},
                  {"LosesInARow", Smallest},
                  {"SelectedSkinId", Smallest},
                  {"SoundEnabled", Smallest},
                  {"qualitySettings", Smallest},
                  {"GDPRConsent", Smallest},
                  {"UpgradeLevels", fmt::format("[{0}, {0}, {0}]", Smallest)}}),
         GoodWith(
             [](Kept& k) { k.level = 0, k.money = 0, k.sound = true, k.gamesPlayed = Smallest, k.firstUpgrade = 0; })},
        {"UnreadableUpgrades",
         Spoiled({{"UpgradeLevels", "[1, "}}),
         GoodWith([](Kept& k) { k.firstUpgrade = 0; }),
         {"upgrade levels are unreadable"}},
        {"UpgradesOfTheWrongShape",
         Spoiled({{"UpgradeLevels", R"({"a": 1})"}}),
         GoodWith([](Kept& k) { k.firstUpgrade = 0; }),
         {"upgrade levels are unreadable"}},
        {"EmptyUpgrades",
         Spoiled({{"UpgradeLevels", ""}}),
         GoodWith([](Kept& k) { k.firstUpgrade = 0; }),
         {"UpgradeLevels"}},
        {"ManyUpgrades", Spoiled({{"UpgradeLevels", "[1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16]"}}),
         GoodKept},
        {"UnreadableSkins", Spoiled({{"SkinItemsData", "[{\"IsUnlocked\": tru"}}), GoodKept, {"skins are unreadable"}},
        {"SkinsOfTheWrongShape",
         Spoiled({{"SkinItemsData", R"([{"IsUnlocked": "yes"}, 4])"}}),
         GoodKept,
         {"skins are unreadable"}},
        {"SkinsWithoutTheirField", Spoiled({{"SkinItemsData", "[{}, {}]"}}), GoodKept, {"skins are unreadable"}},
        {"ManySkins",
         Spoiled({{"SkinItemsData", nlohmann::json(std::vector(200, nlohmann::json{{"IsUnlocked", true}})).dump()}}),
         GoodKept},
    };
    return saves;
}

class Saves : public RobustGameTest, public WithParamInterface<Save> {
protected:
    // The base class takes the save before the test calls StartUp, so the game already finds it
    // when it starts.
    Saves() : RobustGameTest({.preferences = GetParam().text}) {}

    // When the upgrade list is empty there is no first entry to read, so the expected value stands
    // in and that field does not decide the comparison.
    static Kept KeptNow() {
        const Engine::Handle<MData> data = Get<MData>();
        return {.level = data->Level.Value(),
                .money = data->Money.Value(),
                .sound = data->SoundEnabled.Value(),
                .vibration = data->VibrationEnabled.Value(),
                .gamesPlayed = data->GamesPlayed.Value(),
                .firstUpgrade =
                    data->UpgradeLevels.Count() > 0 ? data->UpgradeLevels[0] : GetParam().kept.firstUpgrade};
    }
};

TEST_P(Saves, ReachAPlayableLobbyAndKeepWhatIsStillGood) {
    StartUp();
    std::vector<Matcher<std::string>> reported;
    for (const std::string& about : GetParam().errorsAbout) {
        reported.push_back(HasSubstr(about));
    }
    // The match is exact in number and order: one error for each expected text, and none at all
    // for a case that lists none.
    EXPECT_THAT(engine.TakeErrors(), ElementsAreArray(reported));
    EXPECT_EQ(KeptNow(), GetParam().kept);

    const Engine::Handle<MData> data = Get<MData>();
    EXPECT_GE(data->Level.Value(), 0);
    // Whatever became of the saved skins, the first one has to be unlocked, since it is what a
    // player without a usable choice falls back to. An empty list has nothing to check.
    if (data->SkinItemsData.Count() > 0) {
        EXPECT_TRUE(data->SkinItemsData[0].IsUnlocked);
    }
    for (const int level : data->UpgradeLevels.Items()) {
        EXPECT_GE(level, 0);
    }
    // A won round moves every counter on, from wherever it stood.
    PlayFromAnywhere();
    // In the LargestValues case the level, the money and the games played stood at 2147483647
    // after the start, so this win is played with no room above them.
    Win();
    Continue();
    EXPECT_TRUE(LobbyTakesTaps());
}

// The suffix of each test is the name of its case, so a failure tells which save caused it without
// its index being looked up.
INSTANTIATE_TEST_SUITE_P(Preferences, Saves, ValuesIn(SpoiledSaves()),
                         [](const TestParamInfo<Save>& info) { return info.param.name; });

} // namespace
