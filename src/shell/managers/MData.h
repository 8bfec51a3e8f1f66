#pragma once

#include "engine/reactive/ReactiveCollection.h"
#include "framework/modules/data/DataManager.h"
#include "shell/managers/SkinItemData.h"

#include <memory>

namespace Vantoru::Pellworth::AppManagers {

class CollectionItem;

/// The player's progress and settings. Each value is written to the preferences as it changes. Registers once the
/// skin and upgrade lists are fitted to `MConfig`, or once the wait for it has timed out.
class MData : public Tarnwick::Common::Modules::Data::DataManager<MData> {
    ENGINE_TYPE(MData);

public:
    ReactiveProperty<bool> SoundEnabled;
    ReactiveProperty<bool> VibrationEnabled;
    /// 0-based; never read as negative from the preferences.
    ReactiveProperty<int> Level;
    ReactiveProperty<int> Money;
    ReactiveProperty<bool> TutorialCompleted;
    ReactiveProperty<int> GamesPlayed;
    ReactiveProperty<int> SelectedSkinId;
    /// One per skin of the collection pages, by item id; the first is always unlocked.
    ReactiveCollection<SkinItemData> SkinItemsData;
    /// The level bought of each upgrade, by upgrade id.
    ReactiveCollection<int> UpgradeLevels;
    /// Raised after an upgrade has been bought.
    ReactiveCommand<> OnUpgrade;
    /// Raised by the collection once a bought skin has been shown unlocked; the unlock is saved at the purchase.
    ReactiveCommand<std::shared_ptr<CollectionItem>> OnItemUnlocked;
    ReactiveProperty<int> RoundsPlayed;
    ReactiveProperty<int> WinsInARow;
    ReactiveProperty<int> LosesInARow;

    /// Moves on to the next level; the last possible level stays.
    void IncreaseLevel();
    /// Adds to the money, or takes from it with a negative amount; it stops at 0 and at the largest int.
    void AddMoney(int amount);

    /// One locked entry per configured skin, the first unlocked; empty without `MConfig`.
    static std::vector<SkinItemData> GetDefaultSkinItemsData();
    /// One 0 per configured upgrade; empty without `MConfig`.
    static std::vector<int> GetDefaultUpgradesData();

private:
    Task<> ManagerInitialization() override;

    void BindUpgradeLevels();
    void BindSkinItemsData();
    /// Writes the collection as JSON under the key now and after each change.
    template <class T>
    void Save(ReactiveCollection<T>& collection, const std::string& key);
};

} // namespace Vantoru::Pellworth::AppManagers
