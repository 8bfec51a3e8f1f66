/*
 * Drives the cell from one reactive flag: `WhenCreated` and `Init` both subscribe to `IsUnlocked`,
 * so setting it updates the picture, the plate, the lock and the click binding together. `Init`
 * waits for `MData`, then sets the flag from the saved skins; `Unlock` sets it later. The border
 * is separate state, with a counter shared by `SetRandomBorder` and `HideBorder` deciding which
 * waiting flash may still clear it.
 */
#include "screens/UICollectionItem.h"

#include "engine/content/Describe.h"
#include "engine/scene/Instantiate.h"
#include "framework/extensions/TimeSpanExtension.h"
#include "framework/managers/Managers.h"
#include "shell/managers/MData.h"

namespace Vantoru::Pellworth::Gui {

using Tarnwick::Common::Extensions::TimeSpanExtension::GetAwaiter;
using Tarnwick::Common::Extensions::TimeSpanExtension::Seconds;
using Tarnwick::Common::ManagersCore::Managers::ResolveAsync;

// Each of these handles is tested before use, so a cell with some of them empty still works with
// the rest.
ENGINE_DESCRIBE(UICollectionItem, Behaviour, "Vantoru.Pellworth.Gui.UICollectionItem") {
    type.Field("button", &UICollectionItem::button);
    type.Field("searchBorder", &UICollectionItem::searchBorder);
    type.Field("selectedView", &UICollectionItem::selectedView);
    type.Field("lockedView", &UICollectionItem::lockedView);
    type.Field("preview", &UICollectionItem::preview);
    type.Field("unlockFXPrefab", &UICollectionItem::unlockFXPrefab);
}

void UICollectionItem::WhenCreated() {
    // The lock covers the cell's plate and picture whole, and drawing them under it would cost as much as drawing
    // the lock. The plate stays, clear, to take the cell's taps.
    const Handle<Image> plate = GetComponent<Image>();
    // Read before the subscription below, which writes 0 while locked; a plate with alpha 0.8 gets
    // 0.8 back on unlock.
    const float plateAlpha = plate ? plate->Alpha() : 0;
    IsUnlocked
        .Subscribe([this, plate, plateAlpha](bool unlocked) {
            if (preview) {
                preview->SetEnabled(unlocked);
            }
            if (plate) {
                plate->SetAlpha(unlocked ? plateAlpha : 0);
            }
        })
        .AddTo(_subscriptions);
}

Task<> UICollectionItem::Init(int id, Handle<Sprite> previewSprite, std::function<void()> onClick) {
    _id = id;
    const Handle<AppManagers::MData> data = co_await ResolveAsync<AppManagers::MData>();
    if (!data) {
        co_return;
    }
    data->SelectedSkinId
        .Subscribe([this](int selected) {
            if (selectedView) {
                selectedView->SetActive(selected == _id);
            }
        })
        .AddTo(_subscriptions);
    // An id past the saved list counts as locked: with 3 saved skins, id 2 reads its flag and id 3
    // gives false. The count is tested first, so the list is not read past its end.
    IsUnlocked.SetValue(_id < data->SkinItemsData.Count() && data->SkinItemsData[_id].IsUnlocked);
    IsUnlocked
        .Subscribe([this, onClick = std::move(onClick)](bool unlocked) {
            if (lockedView) {
                lockedView->SetActive(!unlocked);
            }
            // The old binding goes first, so that a repeated unlock cannot make one tap run
            // `onClick` twice.
            _click.Dispose();
            if (unlocked && button) {
                _click = button->Clicked().Subscribe(onClick);
                _click.AddTo(_subscriptions);
            }
        })
        .AddTo(_subscriptions);
    if (preview) {
        preview->SetSprite(previewSprite);
    }
}

void UICollectionItem::Unlock() {
    if (unlockFXPrefab) {
        Instantiate(unlockFXPrefab, Handle<Transform>(GetTransform()));
    }
    IsUnlocked.SetValue(true);
}

Task<> UICollectionItem::SetRandomBorder(float duration) {
    // If flash 1 is still waiting when flash 2 starts, `_flash` is 2, so flash 1 ends without
    // touching the border and flash 2 clears it.
    const int flash = ++_flash;
    if (searchBorder) {
        searchBorder->SetColor(Colors::White);
    }
    co_await GetAwaiter(Seconds(duration));
    if (flash == _flash && searchBorder) {
        searchBorder->SetColor(Colors::Clear);
    }
}

void UICollectionItem::HideBorder() {
    // Makes the number held by a waiting flash stale, so it writes no colour when its wait ends.
    ++_flash;
    if (searchBorder) {
        searchBorder->SetColor(Colors::Clear);
    }
}

} // namespace Vantoru::Pellworth::Gui
