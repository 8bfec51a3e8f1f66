#pragma once

#include "engine/reactive/ReactiveCollection.h"
#include "engine/reactive/ReactiveProperty.h"
#include "framework/managers/Manager.h"
#include "shell/managers/CollectionItem.h"

#include <deque>
#include <memory>

namespace Vantoru::Gui {
struct CGUI;
}

namespace Vantoru::Pellworth::AppManagers {

class MConfig;
class MData;

/// The skins of the collection pages: buys a random locked skin of a page, and publishes the selected one.
class MCollection : public Tarnwick::Common::ManagersCore::Manager<MCollection> {
    ENGINE_TYPE(MCollection);

public:
    using Page = ReactiveCollection<std::shared_ptr<CollectionItem>>;

    /// With the page number.
    ReactiveCommand<int> BuyRandomSkinItem;
    /// Opens the collection on the first page that the player can afford.
    ReactiveCommand<> OpenIfAvailable;
    /// The item of the saved selected id; none when no item has it.
    ReactiveProperty<std::shared_ptr<CollectionItem>> SelectedItem;
    /// After a purchase has taken the money and unlocked the item.
    ReactiveCommand<std::shared_ptr<CollectionItem>> OnItemBought;
    /// Raised by the collection screen once the purchase has been shown.
    ReactiveCommand<std::shared_ptr<CollectionItem>> OnItemUnlocked;

    /// One per configured page, built at initialisation from the player's data.
    const std::deque<Page>& Items() const { return _items; }
    /// Builds `Items` anew from the player's data.
    void InitSkins();
    /// Unlocks the skin of that id, if there is one, and saves it: the one way that a skin is unlocked.
    void Unlock(int id);
    void OnBuyRandomSkinItem(int pageNum);
    void OpenIfEnoughMoney();
    /// Of the next skin of that page; throws `std::out_of_range` for a page that there is not.
    int GetPrice(int pageNum) const;
    std::shared_ptr<CollectionItem> GetItem(int id) const;
    /// Page by page, in order.
    std::vector<std::shared_ptr<CollectionItem>> GetLockedItems() const;

private:
    Task<> ManagerInitialization() override;

    Handle<MConfig> _config;
    Handle<MData> _data;
    std::shared_ptr<Vantoru::Gui::CGUI> _guiManager;
    std::deque<Page> _items;
};

} // namespace Vantoru::Pellworth::AppManagers
