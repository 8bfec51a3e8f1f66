#pragma once

#include "engine/core/Curve.h"
#include "engine/reactive/ReactiveProperty.h"
#include "gui/core/controllers/GuiController.h"

#include <memory>
#include <vector>

namespace Engine {
class Button;
class PagedScrollView;
class Text;
} // namespace Engine

namespace Vantoru::Pellworth::AppManagers {
class CollectionItem;
class MCollection;
class MConfig;
class MData;
} // namespace Vantoru::Pellworth::AppManagers

namespace Vantoru::Pellworth::Gui {

class UICollectionItem;

/// The skins collection as snapping pages of cells: a tap on an unlocked cell selects its skin, and the buy button
/// unlocks a random locked skin of the page, shown by a roulette over the page's locked cells.
class CollectionScreen : public Vantoru::Gui::GuiController {
    ENGINE_TYPE(CollectionScreen);

public:
    /// Turns to that page after 0.1 s.
    Task<> OpenPage(int id);

    /// The roulette of a purchase is running.
    bool InRoulette() const { return _roulette.has_value(); }

protected:
    void WhenCreated() override;
    Task<> Init() override;
    void AnimateClose() override;
    void WhenDisabled() override;

private:
    Task<> BuildPages();
    /// Gives true once the pages are built, or false when the showing ends before they are.
    Observable<bool> PagesBuiltWithinShowing() const;
    void UpdateBuyButton();
    int GetPrice(int pageNum) const;
    Handle<UICollectionItem> GetItem(int id) const;
    void OnSkinBought(std::shared_ptr<AppManagers::CollectionItem> item);
    void OnSkinUnlocked(const std::shared_ptr<AppManagers::CollectionItem>& item);
    Routine SkinRandomizer(int page);
    /// Ends a running roulette at once with the unlock and selection it would have ended with.
    void FinishRoulette();
    int CurrentPage() const;

    Handle<RectTransform> pagePrefab;
    Handle<UICollectionItem> itemPrefab;
    Handle<SceneObject> pageTogglePrefab;
    Handle<PagedScrollView> scroll;
    Handle<RectTransform> pagesParent;
    Handle<RectTransform> paginationParent;
    /// Its height is fitted to a page.
    Handle<RectTransform> viewport;
    Handle<Button> closeButton;
    Handle<Button> buyButton;
    Handle<Text> priceText;
    /// Over [0, 1] of the roulette's course; a fifth of its value is the seconds of each flash.
    Curve winAnimationSpeedCurve;

    Handle<AppManagers::MCollection> _collection;
    Handle<AppManagers::MData> _data;
    Handle<AppManagers::MConfig> _config;
    /// Per page, in the order of the collection's items.
    std::vector<std::vector<Handle<UICollectionItem>>> _items;
    ReactiveProperty<bool> _pagesBuilt{false};
    /// Emits as each showing ends.
    Subject<> _showingEnded;
    /// The skin that the running roulette is about to unlock.
    std::optional<std::shared_ptr<AppManagers::CollectionItem>> _roulette;
    RoutineHandle _rouletteRoutine;
};

} // namespace Vantoru::Pellworth::Gui
