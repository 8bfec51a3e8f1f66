/*
 * Reads the player's values from the preferences, repairs those that are out of range, and then
 * fits the skin and upgrade lists to the configuration. The single values are bound before the
 * wait for `MConfig`, the lists after it. Each list is read, fitted, put into its reactive
 * collection, and only then written back and watched for changes. From there on the preferences
 * follow the collections without further calls.
 */
#include "shell/managers/MData.h"

#include "engine/content/Describe.h"
#include "framework/managers/Managers.h"
#include "shell/configs/CollectionConfig.h"
#include "shell/configs/UpgradesConfig.h"
#include "shell/managers/MConfig.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace Vantoru::Pellworth::AppManagers {

using Tarnwick::Common::ManagersCore::Managers::Resolve;
using Tarnwick::Common::ManagersCore::Managers::ResolveAsync;

namespace {

const std::string UpgradeLevelsKey = "UpgradeLevels";
const std::string SkinItemsDataKey = "SkinItemsData";

/// What the player already had, fitted to what is configured now.
template <class T>
std::vector<T> Fitted(std::vector<T> saved, const std::vector<T>& defaults) {
    // Only the defaults' length counts here, not their values. A saved {3, 1} becomes {3, 1, 0}
    // for three configured entries and {3} for one. What is cut off is gone for good once `Save`
    // writes the list back.
    saved.resize(defaults.size(), T{});
    return saved;
}

template <class T>
void Fill(ReactiveCollection<T>& collection, const std::vector<T>& items) {
    // Refills the same collection item by item. `Save` must come after this, or its subscriptions
    // would write half-filled lists on the way.
    collection.Clear();
    for (const T& item : items) {
        collection.Add(item);
    }
}

} // namespace

void to_json(nlohmann::json& json, const SkinItemData& data) {
    json = {{"IsUnlocked", data.IsUnlocked}};
}

void from_json(const nlohmann::json& json, SkinItemData& data) {
    // `at` throws a json exception when the key is absent. `BindSkinItemsData` catches it and then
    // takes the defaults for the whole list, not just for this entry.
    json.at("IsUnlocked").get_to(data.IsUnlocked);
}

ENGINE_DESCRIBE(MData, DataManager<MData>, "Vantoru.Pellworth.AppManagers.MData") {}

void MData::IncreaseLevel() {
    if (Level.Value() < std::numeric_limits<int>::max()) {
        Level.SetValue(Level.Value() + 1);
    }
}

void MData::AddMoney(int amount) {
    // The sum is taken in 64 bits because two ints could overflow before the clamp. Money of 30
    // with an amount of -50 gives 0, and 2147483600 with 100 gives 2147483647.
    const std::int64_t sum = std::int64_t{Money.Value()} + amount;
    Money.SetValue(static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max())));
}

std::vector<SkinItemData> MData::GetDefaultSkinItemsData() {
    std::vector<SkinItemData> items;
    if (const Handle<MConfig> config = Resolve<MConfig>()) {
        for (const Handle<Configs::CollectionConfig>& page : config->CollectionPages()) {
            // All pages share one running index: pages of 9 and 6 skins give 15 entries, and the
            // second page starts at index 9. Reordering pages or inserting skins before others
            // would thus move saved unlocks to different skins.
            items.resize(items.size() + page->SkinItemConfigs().size());
        }
    }
    if (!items.empty()) {
        items.front().IsUnlocked = true;
    }
    return items;
}

std::vector<int> MData::GetDefaultUpgradesData() {
    const Handle<MConfig> config = Resolve<MConfig>();
    return config ? std::vector<int>(config->Upgrades()->Upgrades().size(), 0) : std::vector<int>();
}

Task<> MData::ManagerInitialization() {
    BindBoolRP(SoundEnabled, "SoundEnabled", true);
    BindBoolRP(VibrationEnabled, "VibrationEnabled", true);
    BindIntRP(Level, "Level", 0);
    if (Level.Value() < 0) {
        // No level has a negative index, and the game could not load one.
        LogWarning(fmt::format("The saved level {} is negative and is read as 0", Level.Value()));
        Level.SetValue(0);
    }
    BindIntRP(Money, "Money", 0);
    if (Money.Value() < 0) {
        // Spending stops at 0, so only a damaged save holds less, and a reward would vanish into it.
        LogWarning(fmt::format("The saved money {} is negative and is read as 0", Money.Value()));
        Money.SetValue(0);
    }
    BindBoolRP(TutorialCompleted, "TutorialCompleted", false);
    BindIntRP(GamesPlayed, "GamesPlayed", 0);
    BindIntRP(RoundsPlayed, "RoundsPlayed", 0);
    BindIntRP(WinsInARow, "WinsInARow", 0);
    BindIntRP(LosesInARow, "LosesInARow", 0);
    BindIntRP(SelectedSkinId, "SelectedSkinId", 0);

    // The lists' lengths come from the configuration. They are bound before the manager registers, so that whoever
    // finds the player's data finds the skins and upgrades they own as well, whatever order the managers start in.
    // Without a configuration the saved lists stay as they are.
    const Handle<MConfig> config = co_await ResolveAsync<MConfig>();
    // Without the configuration the defaults would be empty, `Fitted` would cut the saved lists to
    // nothing, and `Save` would write that over the player's progress.
    if (config) {
        BindUpgradeLevels();
        BindSkinItemsData();
    }
}

void MData::BindUpgradeLevels() {
    const std::vector<int> defaults = GetDefaultUpgradesData();
    std::vector<int> levels = defaults;
    // When reading throws, the assignment does not happen and `levels` keeps the zeros set above.
    // `Save` then replaces the unreadable text.
    try {
        levels = Fitted(GetSerializedFromPrefs(UpgradeLevelsKey, defaults), defaults);
    } catch (const nlohmann::json::exception& error) {
        LogError(fmt::format("The saved upgrade levels are unreadable and start anew: {}", error.what()));
    }
    for (int& level : levels) {
        level = std::max(level, 0);
    }
    Fill(UpgradeLevels, levels);
    Save(UpgradeLevels, UpgradeLevelsKey);
}

void MData::BindSkinItemsData() {
    const std::vector<SkinItemData> defaults = GetDefaultSkinItemsData();
    std::vector<SkinItemData> items = defaults;
    try {
        items = Fitted(GetSerializedFromPrefs(SkinItemsDataKey, defaults), defaults);
    } catch (const nlohmann::json::exception& error) {
        LogError(fmt::format("The saved skins are unreadable and start anew: {}", error.what()));
    }
    // Repeated after the fitting, because a saved list may hold the first skin as locked.
    if (!items.empty()) {
        items.front().IsUnlocked = true;
    }
    Fill(SkinItemsData, items);
    Save(SkinItemsData, SkinItemsDataKey);
}

template <class T>
void MData::Save(ReactiveCollection<T>& collection, const std::string& key) {
    // The key is copied since the subscriptions outlive this call, while the collection is held by
    // reference and must live as long as they do. `Replaced` covers an entry exchanged in place,
    // `CountChanged` covers additions and removals.
    const auto write = [this, &collection, key] { SetSerializableToPrefs(key, collection.Items()); };
    write();
    collection.Replaced().Subscribe(write).AddTo(LifetimeDisposables);
    collection.CountChanged().Subscribe(write).AddTo(LifetimeDisposables);
}

} // namespace Vantoru::Pellworth::AppManagers
