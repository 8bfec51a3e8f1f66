/*
 * Builds the collection's items from the page configuration and the player's saved skins, and
 * answers the commands to buy a skin or open the collection. Ids count on across the pages, so
 * that one number finds both an item and its saved entry. A purchase picks a locked item by
 * weight, takes the money, passes through `Unlock` and is then announced by `OnItemBought`;
 * `OnItemUnlocked` comes separately and is handed on to the player's data.
 */
#include "shell/managers/MCollection.h"

#include "engine/content/Describe.h"
#include "framework/managers/Managers.h"
#include "framework/modules/Modules.h"
#include "gui/core/stack/CGUI.h"
#include "screens/CollectionScreen.h"
#include "shell/configs/CollectionConfig.h"
#include "shell/managers/MConfig.h"
#include "shell/managers/MData.h"

#include <algorithm>

namespace Vantoru::Pellworth::AppManagers {

using Tarnwick::Common::Extensions::WeightExtension::GetRandomWeight;
using Tarnwick::Common::ManagersCore::Managers::ResolveAsync;

ENGINE_DESCRIBE(MCollection, Manager<MCollection>, "Vantoru.Pellworth.AppManagers.MCollection") {}

Task<> MCollection::ManagerInitialization() {
    _config = co_await ResolveAsync<MConfig>();
    _data = co_await ResolveAsync<MData>();
    _guiManager = co_await Tarnwick::Common::Modules::All().ResolveAsync<Vantoru::Gui::CGUI>();
    if (!AbortUnlessResolved("[MCollection] Couldn't initialize without the configuration and the player's data",
                             _config, _data)) {
        co_return;
    }
    InitSkins();
    BuyRandomSkinItem.Subscribe([this](int pageNum) { OnBuyRandomSkinItem(pageNum); }).AddTo(LifetimeDisposables);
    OpenIfAvailable.Subscribe([this] { OpenIfEnoughMoney(); }).AddTo(LifetimeDisposables);
    OnItemUnlocked
        .Subscribe([data = _data](const std::shared_ptr<CollectionItem>& item) { data->OnItemUnlocked.Execute(item); })
        .AddTo(LifetimeDisposables);
    // A reactive property hands a new subscriber its current value at once, so this also sets the
    // first `SelectedItem`. The skins must therefore be built by now, or the lookup would find
    // none.
    _data->SelectedSkinId.Subscribe([this](int id) { SelectedItem.SetValue(GetItem(id)); }).AddTo(LifetimeDisposables);
}

void MCollection::InitSkins() {
    // All items are made anew, so one kept from before a second call is no longer the one that
    // `Unlock` changes.
    _items.clear();
    int id = 0;
    for (const Handle<Configs::CollectionConfig>& pageConfig : _config->CollectionPages()) {
        Page& page = _items.emplace_back();
        for (const Configs::SkinItemConfig& skin : pageConfig->SkinItemConfigs()) {
            // The count is checked before the index, so a skin configured beyond the end of the
            // saved list starts locked. After a first page of 9 skins, the second page begins at
            // id 9, which a list of 9 entries does not reach.
            const bool unlocked = id < _data->SkinItemsData.Count() && _data->SkinItemsData[id].IsUnlocked;
            page.Add(std::make_shared<CollectionItem>(id, skin.preview, skin.weight, unlocked));
            ++id;
        }
    }
}

void MCollection::OnBuyRandomSkinItem(int pageNum) {
    // `at` throws `std::out_of_range` for a page that does not exist; a negative number turns into
    // a huge index and throws as well.
    const Page& page = _items.at(static_cast<std::size_t>(pageNum));
    std::vector<std::shared_ptr<CollectionItem>> locked;
    std::ranges::copy_if(page, std::back_inserter(locked), [](const auto& item) { return !item->IsUnlocked(); });
    // Read before the unlock: afterwards `GetPrice` would count the new skin and name the price of
    // the one after it.
    const int price = GetPrice(pageNum);
    if (locked.empty() || _data->Money.Value() < price) {
        return;
    }
    // The skin is chosen before the money goes, so that a page whose skins cannot be chosen costs nothing.
    std::shared_ptr<CollectionItem> item;
    try {
        item = GetRandomWeight(locked);
    } catch (const InvalidOperationError& error) {
        LogError(fmt::format("[MCollection] No skin of page {} can be bought: {}", pageNum, error.what()));
        return;
    }
    _data->AddMoney(-price);
    Unlock(item->Id());
    OnItemBought.Execute(item);
}

void MCollection::Unlock(int id) {
    const std::shared_ptr<CollectionItem> item = GetItem(id);
    if (!item) {
        return;
    }
    item->SetIsUnlocked(true);
    if (id < _data->SkinItemsData.Count()) {
        _data->SkinItemsData.Set(id, {.IsUnlocked = true});
    }
}

void MCollection::OpenIfEnoughMoney() {
    if (GetLockedItems().empty()) {
        return;
    }
    for (int pageNum = 0; pageNum < static_cast<int>(_items.size()); ++pageNum) {
        // Pages are tried in order and money equal to the price is enough. With prices of 500 and
        // 300 and 400 in hand, page 0 is passed over and page 1 opens.
        if (GetPrice(pageNum) <= _data->Money.Value()) {
            const Handle<Pellworth::Gui::CollectionScreen> screen =
                _guiManager->GuiManager.Value()->Show<Pellworth::Gui::CollectionScreen>(
                    Vantoru::Gui::DisplayMode::Screen);
            if (screen) {
                screen->OpenPage(pageNum);
            }
            return;
        }
    }
}

// The price depends on how many skins of this page alone are unlocked: with 3 unlocked, the
// configuration is asked for price number 3. One page number serves both lists because `InitSkins`
// adds one page for each configured one, in the same order.
int MCollection::GetPrice(int pageNum) const {
    const Page& page = _items.at(static_cast<std::size_t>(pageNum));
    const auto unlocked = std::ranges::count_if(page, [](const auto& item) { return item->IsUnlocked(); });
    return _config->CollectionPages()
        .at(static_cast<std::size_t>(pageNum))
        ->GetSkinItemPrice(static_cast<int>(unlocked));
}

// Searches page by page; ids are unique, so the first match is the only one. An unknown id gives
// null, which callers have to check.
std::shared_ptr<CollectionItem> MCollection::GetItem(int id) const {
    for (const Page& page : _items) {
        for (const std::shared_ptr<CollectionItem>& item : page) {
            if (item->Id() == id) {
                return item;
            }
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<CollectionItem>> MCollection::GetLockedItems() const {
    std::vector<std::shared_ptr<CollectionItem>> locked;
    for (const Page& page : _items) {
        std::ranges::copy_if(page, std::back_inserter(locked), [](const auto& item) { return !item->IsUnlocked(); });
    }
    return locked;
}

} // namespace Vantoru::Pellworth::AppManagers
