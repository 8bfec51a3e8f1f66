/*
 * Shows the skins as pages of cells and sells random skins from the current page. Creation starts
 * one build of the pages, and each showing waits for it in Init before it binds the buttons and
 * refreshes the cells. A purchase arrives through OnItemBought, may run a roulette of flashes over
 * the page's locked cells, and ends in OnItemUnlocked, which unlocks the cell and selects the
 * skin. The bought item waits in `_roulette` until FinishRoulette takes it, so closing the screen
 * early still completes the purchase.
 */
#include "screens/CollectionScreen.h"

#include "engine/async/Wait.h"
#include "engine/content/Describe.h"
#include "engine/core/Random.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/PagedScrollView.h"
#include "framework/extensions/TimeSpanExtension.h"
#include "framework/managers/Managers.h"
#include "screens/ClickFeedback.h"
#include "screens/UICollectionItem.h"
#include "shell/configs/CollectionConfig.h"
#include "shell/managers/MCollection.h"
#include "shell/managers/MConfig.h"
#include "shell/managers/MData.h"

#include <algorithm>

namespace Vantoru::Pellworth::Gui {

using AppManagers::CollectionItem;
using AppManagers::MCollection;
using AppManagers::MConfig;
using AppManagers::MData;
using Tarnwick::Common::Extensions::TimeSpanExtension::GetAwaiter;
using Tarnwick::Common::Extensions::TimeSpanExtension::Seconds;
using Tarnwick::Common::ManagersCore::Managers::ResolveAsync;

namespace {

constexpr double OpenPageDelay = 0.1;
/// The extra flashes of a roulette beyond one per locked cell.
constexpr int ExtraRouletteSteps = 10;
/// Divides the curve's values into seconds per flash.
constexpr float RouletteSlowness = 5;

// The item given as `besides` is not counted, which lets OnSkinBought ask whether another locked
// skin remains next to the one just bought.
bool HasLocked(const MCollection::Page& page, const std::shared_ptr<CollectionItem>& besides = nullptr) {
    return std::ranges::any_of(page, [&](const auto& item) { return !item->IsUnlocked() && item != besides; });
}

} // namespace

ENGINE_DESCRIBE(CollectionScreen, Vantoru::Gui::GuiController, "Vantoru.Pellworth.Gui.CollectionScreen") {
    type.Field("pagePrefab", &CollectionScreen::pagePrefab);
    type.Field("itemPrefab", &CollectionScreen::itemPrefab);
    type.Field("pageTogglePrefab", &CollectionScreen::pageTogglePrefab);
    type.Field("scroll", &CollectionScreen::scroll);
    type.Field("pagesParent", &CollectionScreen::pagesParent);
    type.Field("paginationParent", &CollectionScreen::paginationParent);
    type.Field("viewport", &CollectionScreen::viewport);
    type.Field("closeButton", &CollectionScreen::closeButton);
    type.Field("buyButton", &CollectionScreen::buyButton);
    type.Field("priceText", &CollectionScreen::priceText);
    type.Field("winAnimationSpeedCurve", &CollectionScreen::winAnimationSpeedCurve);
}

void CollectionScreen::WhenCreated() {
    GuiController::WhenCreated();
    // The build goes on after this call returns; Init waits for its end through `_pagesBuilt`.
    [[maybe_unused]] const Task<> building = BuildPages();
}

Task<> CollectionScreen::BuildPages() {
    _config = co_await ResolveAsync<MConfig>();
    _data = co_await ResolveAsync<MData>();
    _collection = co_await ResolveAsync<MCollection>();
    // Returning here leaves `_pagesBuilt` false, so Init waits until the showing ends and then
    // returns without touching the managers.
    if (!_config || !_data || !_collection || !pagesParent || !pagePrefab || !itemPrefab) {
        co_return;
    }
    for (const MCollection::Page& page : _collection->Items()) {
        if (pageTogglePrefab && paginationParent) {
            Instantiate(pageTogglePrefab, Handle<Transform>(paginationParent));
        }
        // Added even for a page without items, since the index in `_items` has to match the page's
        // index in the collection.
        std::vector<Handle<UICollectionItem>>& cells = _items.emplace_back();
        const Handle<RectTransform> pageRect = Instantiate(pagePrefab, Handle<Transform>(pagesParent));
        for (const std::shared_ptr<CollectionItem>& item : page) {
            const Handle<UICollectionItem> cell = Instantiate(itemPrefab, Handle<Transform>(pageRect));
            [[maybe_unused]] const Task<> init = cell->Init(
                item->Id(), item->Preview(), [data = _data, id = item->Id()] { data->SelectedSkinId.SetValue(id); });
            cells.push_back(cell);
        }
    }
    if (_items.size() <= 1) {
        if (scroll) {
            scroll->SetScrollable(false);
        }
        if (paginationParent) {
            paginationParent->Owner().SetActive(false);
        }
    }
    if (scroll) {
        scroll->LayOutPages();
        // Tied to the owner because the build runs once, whereas Init adds its bindings at each
        // showing.
        scroll->PageChanged().Subscribe([this](int) { UpdateBuyButton(); }).AddTo(Owner());
    }
    // Set last, because it lets a waiting Init go on, and that reads the finished `_items`.
    _pagesBuilt.SetValue(true);
}

// Finishes with true once the pages are built, or with false if the showing ends first, so a wait
// in Init does not outlast its showing. A false value of `_pagesBuilt` is passed over and the wait
// continues.
Observable<bool> CollectionScreen::PagesBuiltWithinShowing() const {
    return Observable<bool>::Create(
        [built = Observable<bool>(_pagesBuilt), ended = Observable<>(_showingEnded)](const ObserverPtr<bool>& out) {
            built.Feed(out, [out](bool value) {
                if (value) {
                    out->Finish(true);
                }
            });
            ended.Feed(out, [out](Unit) { out->Finish(false); });
        });
}

Task<> CollectionScreen::Init() {
    co_await GuiController::Init();
    // Remembered before the wait, so that a showing that has ended meanwhile can be told from the
    // current one and binds nothing.
    const int show = ShowNumber();
    const bool built = co_await PagesBuiltWithinShowing();
    // The first page needs a cell, because the fallback selection and the viewport's height below
    // are taken from that page.
    if (!built || !IsShowing(show) || _items.empty() || _items.front().empty()) {
        co_return;
    }
    _collection->OnItemBought.Subscribe([this](const auto& item) { OnSkinBought(item); }).AddTo(ButtonBindings());
    _collection->OnItemUnlocked.Subscribe([this](const auto& item) { OnSkinUnlocked(item); }).AddTo(ButtonBindings());
    if (closeButton) {
        closeButton->Clicked()
            .Subscribe([this] {
                PlayClickFeedback();
                Close();
            })
            .AddTo(ButtonBindings());
    }
    if (buyButton) {
        buyButton->Clicked()
            .Subscribe([this] {
                PlayClickFeedback();
                _collection->BuyRandomSkinItem.Execute(CurrentPage());
            })
            .AddTo(ButtonBindings());
    }
    _data->Money.Subscribe([this](int) { UpdateBuyButton(); }).AddTo(ButtonBindings());

    // The cells are built once, but skins may be unlocked between showings, so their state is read
    // anew here. An id without an item counts as locked.
    for (const std::vector<Handle<UICollectionItem>>& page : _items) {
        for (const Handle<UICollectionItem>& cell : page) {
            const std::shared_ptr<CollectionItem> item = _collection->GetItem(cell->Id());
            cell->IsUnlocked.SetValue(item && item->IsUnlocked());
            cell->HideBorder();
        }
    }
    // A saved id that no skin has, or a skin that is locked, gives way to the first skin, which is always the player's.
    std::shared_ptr<CollectionItem> selected = _collection->SelectedItem.Value();
    if (!selected || !selected->IsUnlocked()) {
        selected = _collection->Items().front()[0];
    }
    // Listeners are notified even if the id is the same as before.
    _data->SelectedSkinId.SetValueAndForceNotify(selected->Id());

    const Handle<Transform> firstPage = _items.front().front()->GetTransform().Parent();
    if (const Handle<RectTransform> pageRect = firstPage.As<RectTransform>(); pageRect && viewport) {
        // The pages were laid out while pooled and inactive, so their rectangles may not have their size yet.
        Layout::RebuildNow(*pageRect);
        // Keeps the viewport's width and takes over the height of the first page.
        viewport->SetSizeDelta({viewport->SizeDelta().x, pageRect->Size().y});
    }
    UpdateBuyButton();
}

Task<> CollectionScreen::OpenPage(int id) {
    co_await GetAwaiter(Seconds(OpenPageDelay));
    if (scroll) {
        scroll->GoToPage(id);
    }
}

int CollectionScreen::CurrentPage() const {
    return scroll ? scroll->CurrentPage() : 0;
}

// Runs on page turns, changes of money, unlocks and at the end of Init. The button disappears once
// the page has no locked skin, and it can be pressed when the money at least equals the price: at
// a price of 500, 500 is enough and 499 is not.
void CollectionScreen::UpdateBuyButton() {
    if (!_collection || !buyButton) {
        return;
    }
    const int page = CurrentPage();
    if (page < 0 || page >= static_cast<int>(_collection->Items().size())) {
        return;
    }
    buyButton->Owner().SetActive(HasLocked(_collection->Items()[static_cast<std::size_t>(page)]));
    const int price = GetPrice(page);
    if (priceText) {
        priceText->SetText(std::to_string(price));
    }
    // The roulette keeps it off until it has ended, whichever page is turned to meanwhile.
    buyButton->SetInteractable(!InRoulette() && _data->Money.Value() >= price);
}

// The price depends on how many skins of the page are unlocked: with 3 of 9 unlocked, the page's
// config is asked for the price at 3. The same page number indexes the collection and the config,
// and `at` throws if either has no such page.
int CollectionScreen::GetPrice(int pageNum) const {
    const MCollection::Page& page = _collection->Items().at(static_cast<std::size_t>(pageNum));
    const auto unlocked = std::ranges::count_if(page, [](const auto& item) { return item->IsUnlocked(); });
    return _config->CollectionPages()
        .at(static_cast<std::size_t>(pageNum))
        ->GetSkinItemPrice(static_cast<int>(unlocked));
}

// Searches all pages and returns an empty handle for an unknown id, which OnSkinUnlocked checks
// for.
Handle<UICollectionItem> CollectionScreen::GetItem(int id) const {
    for (const std::vector<Handle<UICollectionItem>>& page : _items) {
        for (const Handle<UICollectionItem>& cell : page) {
            if (cell->Id() == id) {
                return cell;
            }
        }
    }
    return {};
}

void CollectionScreen::OnSkinBought(std::shared_ptr<CollectionItem> item) {
    const int page = CurrentPage();
    // Without another locked skin there is nothing to draw between, so the unlock is announced at
    // once. If skins 4 and 7 are locked and 4 is bought, 7 remains and the roulette runs; when 7
    // is bought later, it does not. A purchase that arrives during a roulette skips it too.
    if (InRoulette() || !HasLocked(_collection->Items().at(static_cast<std::size_t>(page)), item)) {
        _collection->OnItemUnlocked.Execute(item);
        return;
    }
    // Stored before the routine starts, because FinishRoulette does nothing without it.
    _roulette = std::move(item);
    if (buyButton) {
        buyButton->SetInteractable(false);
    }
    if (closeButton) {
        closeButton->SetInteractable(false);
    }
    _rouletteRoutine = StartRoutine(SkinRandomizer(page));
}

// Only shows a draw, as the bought skin is already known. With 3 locked cells there are 13
// flashes; at step 6 the curve is read at 6/13, about 0.46, and a curve value of 1 there gives a
// flash of 0.2 seconds.
Routine CollectionScreen::SkinRandomizer(int page) {
    std::vector<Handle<UICollectionItem>> locked;
    std::ranges::copy_if(_items.at(static_cast<std::size_t>(page)), std::back_inserter(locked),
                         [](const Handle<UICollectionItem>& cell) { return !cell->IsUnlocked.Value(); });
    const int steps = static_cast<int>(locked.size()) + ExtraRouletteSteps;
    int previous = -1;
    for (int step = 0; step < steps && !locked.empty(); ++step) {
        int pick = 0;
        if (locked.size() > 1) {
            // Uniform over the cells other than the last one flashed.
            pick = Random::Range(0, static_cast<int>(locked.size()) - (previous < 0 ? 0 : 1));
            // With 4 locked cells and cell 1 flashed last, the draw gives 0 to 2; 0 stays, while 1
            // and 2 become 2 and 3, so cell 1 is left out.
            if (previous >= 0 && pick >= previous) {
                ++pick;
            }
        }
        previous = pick;
        const float duration =
            winAnimationSpeedCurve.Evaluate(static_cast<float>(step) / static_cast<float>(steps)) / RouletteSlowness;
        // The flash is not awaited; the wait of equal length below sets the pace.
        [[maybe_unused]] const Task<> flash = locked[static_cast<std::size_t>(pick)]->SetRandomBorder(duration);
        co_await Wait::Seconds(duration);
    }
    FinishRoulette();
}

// Reached from the end of the routine, from closing and from disabling. The first call takes the
// item, and later ones return at once, so each roulette announces its unlock a single time.
void CollectionScreen::FinishRoulette() {
    if (!_roulette) {
        return;
    }
    const std::shared_ptr<CollectionItem> item = *std::exchange(_roulette, std::nullopt);
    // Matters when the screen closes midway: a routine left running would go on flashing cells
    // after their borders are hidden.
    if (_rouletteRoutine.IsRunning()) {
        _rouletteRoutine.Stop();
    }
    for (const std::vector<Handle<UICollectionItem>>& page : _items) {
        for (const Handle<UICollectionItem>& cell : page) {
            cell->HideBorder();
        }
    }
    if (closeButton) {
        closeButton->SetInteractable(true);
    }
    // Comes after `_roulette` is emptied, because OnSkinUnlocked then refreshes the buy button,
    // which stays off during a roulette.
    _collection->OnItemUnlocked.Execute(item);
}

void CollectionScreen::OnSkinUnlocked(const std::shared_ptr<CollectionItem>& item) {
    if (const Handle<UICollectionItem> cell = GetItem(item->Id())) {
        cell->Unlock();
    }
    _data->SelectedSkinId.SetValue(item->Id());
    // The unlock changes both the price and whether the page still has locked skins.
    UpdateBuyButton();
}

void CollectionScreen::AnimateClose() {
    // The closing fade would stop the roulette before its end; the purchase is completed first instead.
    FinishRoulette();
    GuiController::AnimateClose();
}

// Covers a disabling that comes without the closing animation; after AnimateClose the roulette has
// already ended. The signal at the end releases an Init that still waits for the pages.
void CollectionScreen::WhenDisabled() {
    FinishRoulette();
    GuiController::WhenDisabled();
    _showingEnded.Emit();
}

} // namespace Vantoru::Pellworth::Gui
