#pragma once

#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LinearLayout.h"
#include "framework/logging/VantoruLog.h"
#include "gui/carousel/CarouselScroller.h"
#include "gui/carousel/ICarouselFactory.h"

#include <list>

namespace Vantoru::Gui {

/// Shows a long list in a carousel scroller with only as many item views as fill the view, plus `_extraItemsCount`
/// rows. When the scroller runs past an end it moves a row of views from the other end and fills them with the next
/// or previous elements. Lists may be straight or looped, rows or grids, and shown in reversed order. It binds to
/// the scroller in `Init` and lets go in `Clear`, and at the latest when it is destroyed.
template <class TData>
class Carousel {
public:
    using Item = ICarouselItem<TData>;
    using ItemPtr = std::shared_ptr<Item>;
    using DataList = std::vector<TData>;

    /// Throws `InvalidOperationError` unless the content carries a row, column or grid layout.
    Carousel(Handle<Carousels::CarouselScroller> scroller, std::shared_ptr<ICarouselFactory<TData>> itemFactory,
             std::function<void(Item&)> environmentInitializer = {}, std::optional<Vec2> overrideSwapSize = {},
             int extraItemsCount = 1);
    Carousel(const Carousel&) = delete;
    Carousel& operator=(const Carousel&) = delete;
    virtual ~Carousel();

    /// The scroller's.
    bool _looped() const { return _scroller->Looped(); }

    /// Shows `data`, which it shares with the caller, from element `idx` on; `cb` runs once the scroller has reached
    /// that element. Throws `std::out_of_range`, changing nothing, for an index outside data that is not empty; an
    /// empty list shows nothing and never runs `cb`.
    void Init(std::shared_ptr<DataList> data, bool isReversed, std::function<void()> cb = {},
              std::optional<int> idx = {});
    /// Brings the element's view into place, making views afresh when it has none; empty when the element is not
    /// in the list, and `cb` then never runs.
    Handle<RectTransform> ScrollTo(const TData& data, std::function<void()> cb = {});

    void ReplaceData(const TData& oldData, const TData& newData);
    void UpdateItem(const TData& itemData);
    void UpdateCurrentItems();
    /// Of the first view; none without data or views.
    std::optional<int> GetFirstIndex() const;
    /// Unbinds from the scroller and removes every view.
    void Clear();
    void ResetScroller();

    /// Called after each swap attempt of a carousel that has views.
    std::function<void()> swapUpdate;
    /// Called when a forward swap finds no further element.
    std::function<void()> swapEnd;

    /// The views in data order, first to last.
    const std::list<ItemPtr>& Items() const { return _items; }
    std::size_t SpareCount() const { return _extraItems.size(); }

protected:
    void InitItems(std::optional<int> initialIndx, std::function<void()> cb, bool specialInit);
    void ClearItems();
    bool ScrollVolumeFilled() const;
    float CalcSize() const;
    static float GetSize(const RectTransform& rect, bool horizontal);
    int GetIndex(int idx) const;
    /// Of the view's element in the data, by equality; −1 when it is not there.
    int DataIndex(const Item& item) const;
    std::optional<Vec2> SwapForward();
    virtual std::optional<Vec2> SwapBackward();

    /// The first view's data index when a backward swap can go on; none without views, and none with `swapUpdate`
    /// raised at the start of a straight list or in an empty one.
    std::optional<int> BackwardSwapFrom();
    /// The row that a backward swap moves: spares first, then views taken off the back and cleared.
    std::vector<ItemPtr> TakeForBackwardSwap();
    /// Puts the taken views in front with the elements before `first`, telling `refilled` of each one it fills;
    /// those that find no element are parked.
    void RefillFront(const std::vector<ItemPtr>& taken, int first,
                     const std::function<void(std::size_t j, const Item& item)>& refilled);

    ItemPtr CreateItem();
    /// Makes the view's object the content's first child, or the last; the other way round in reversed order.
    void PlaceFirst(const Item& item) const;
    void PlaceLast(const Item& item) const;
    void Park(const ItemPtr& item);
    /// The size that a swap of this view reports, spacing not included.
    Vec2 SwapSize(const Item& item) const;
    static Vec2 WithSpacing(Vec2 size, float spacing) { return size + Vec2(spacing); }
    void RaiseSwapUpdate() const;

    Handle<Carousels::CarouselScroller> _scroller;
    std::shared_ptr<ICarouselFactory<TData>> _itemFactory;
    std::function<void(Item&)> _environmentInitializer;
    std::shared_ptr<DataList> _data;
    std::list<ItemPtr> _items;
    std::vector<ItemPtr> _extraItems;
    float _containerSize = 0;
    float _spacing = 0;
    int _rowMultiplier = 1;
    bool _isHorizontal = false;
    bool _reverseItems = false;
    std::optional<Vec2> _overrideSwapSize;
    int _extraItemsCount = 1;
};

template <class TData>
Carousel<TData>::Carousel(Handle<Carousels::CarouselScroller> scroller,
                          std::shared_ptr<ICarouselFactory<TData>> itemFactory,
                          std::function<void(Item&)> environmentInitializer, std::optional<Vec2> overrideSwapSize,
                          int extraItemsCount)
    : _scroller(scroller), _itemFactory(std::move(itemFactory)),
      _environmentInitializer(std::move(environmentInitializer)), _overrideSwapSize(overrideSwapSize),
      _extraItemsCount(extraItemsCount) {
    _isHorizontal = scroller->Axis() == Horizontal;
    const UiAxis along = _isHorizontal ? Horizontal : Vertical;
    const UiAxis across = _isHorizontal ? Vertical : Horizontal;
    const Vec2 view = _scroller->ViewRect().Size();
    _containerSize = view[along];
    const SceneObject& content = _scroller->Content()->Owner();
    if (const Handle<LinearLayout> line = content.GetComponent<LinearLayout>()) {
        _spacing = line->Spacing();
        return;
    }
    const Handle<GridLayout> grid = content.GetComponent<GridLayout>();
    if (!grid) {
        throw InvalidOperationError(content.Path() + " needs a row, column or grid layout to carry a carousel");
    }
    _spacing = grid->Spacing()[along];
    if (grid->Constraint() != GridConstraint::Flexible) {
        _rowMultiplier = std::max(1, grid->ConstraintCount());
        return;
    }
    const float cell = grid->CellSize()[across];
    const float gap = grid->Spacing()[across];
    while (cell + gap > 0 && (_rowMultiplier + 1) * cell + static_cast<float>(_rowMultiplier) * gap < view[across]) {
        ++_rowMultiplier;
    }
}

template <class TData>
Carousel<TData>::~Carousel() {
    if (_scroller) {
        _scroller->SetSwapHandlers({}, {});
    }
}

template <class TData>
void Carousel<TData>::Init(std::shared_ptr<DataList> data, bool isReversed, std::function<void()> cb,
                           std::optional<int> idx) {
    if (data && !data->empty() && idx && (*idx < 0 || *idx >= static_cast<int>(data->size()))) {
        throw std::out_of_range(fmt::format("A carousel of {} elements cannot start at {}", data->size(), *idx));
    }
    _reverseItems = isReversed;
    Carousels::SwapHandler forward = [this] { return SwapForward(); };
    Carousels::SwapHandler backward = [this] { return SwapBackward(); };
    if (isReversed) {
        std::swap(forward, backward);
    }
    _scroller->SetSwapHandlers(std::move(forward), std::move(backward));
    if (!data) {
        Utils::VantoruLog::LogError("Null argument: data");
        return;
    }
    _data = std::move(data);
    if (!_data->empty()) {
        InitItems(idx, std::move(cb), false);
    }
}

template <class TData>
Handle<RectTransform> Carousel<TData>::ScrollTo(const TData& data, std::function<void()> cb) {
    for (const ItemPtr& item : _items) {
        if (item->Data() == data) {
            _scroller->ScrollTo(item->Rect(), std::move(cb));
            return item->Rect();
        }
    }
    if (!_data) {
        return {};
    }
    const auto found = std::ranges::find(*_data, data);
    if (found == _data->end()) {
        return {};
    }
    const auto index = static_cast<int>(found - _data->begin());
    ClearItems();
    InitItems(index, std::move(cb), false);
    for (const ItemPtr& item : _items) {
        if (item->Data() == (*_data)[static_cast<std::size_t>(index)]) {
            return item->Rect();
        }
    }
    return {};
}

template <class TData>
void Carousel<TData>::ReplaceData(const TData& oldData, const TData& newData) {
    if (_data) {
        if (const auto found = std::ranges::find(*_data, oldData); found != _data->end()) {
            *found = newData;
        }
    }
    for (const ItemPtr& item : _items) {
        if (item->Data() == oldData) {
            item->Init(newData);
            return;
        }
    }
}

template <class TData>
void Carousel<TData>::UpdateItem(const TData& itemData) {
    for (const ItemPtr& item : _items) {
        if (item->Data() == itemData) {
            item->Clear();
            item->Init(itemData);
            return;
        }
    }
}

template <class TData>
void Carousel<TData>::UpdateCurrentItems() {
    for (const ItemPtr& item : _items) {
        const TData data = item->Data();
        item->Clear();
        item->Init(data);
    }
}

template <class TData>
std::optional<int> Carousel<TData>::GetFirstIndex() const {
    if (!_data || _items.empty()) {
        return std::nullopt;
    }
    const int index = DataIndex(*_items.front());
    return index < 0 ? std::nullopt : std::optional(index);
}

template <class TData>
void Carousel<TData>::Clear() {
    _scroller->SetSwapHandlers({}, {});
    ClearItems();
}

template <class TData>
void Carousel<TData>::ResetScroller() {
    _scroller->StopMovement();
    _scroller->Content()->SetAnchoredPosition(Vec2(0));
}

template <class TData>
void Carousel<TData>::InitItems(std::optional<int> initialIndx, std::function<void()> cb, bool specialInit) {
    const auto count = static_cast<int>(_data->size());
    const int start = initialIndx.value_or(0);
    const int extraLimit = _extraItemsCount * _rowMultiplier;
    int extra = 0;
    int position = start;
    bool backward = false;
    bool beforeSide = true;
    const std::size_t itemsBefore = _items.size();
    // Each turn makes one view, for an element or as a spare, so the fill ends after at most this many.
    const int mostViews = count + std::max(0, extraLimit) + 1;
    for (int made = 0; made < mostViews; ++made) {
        const bool looped = _looped();
        const bool before = looped && beforeSide;
        if (extra > 0 || (ScrollVolumeFilled() && !before)) {
            if (extra >= extraLimit) {
                break;
            }
            ++extra;
        }
        if (!looped && position >= count) {
            if (extra == 0) {
                if (start == 0 || backward) {
                    break;
                }
                backward = true;
                position = start - 1;
            } else {
                const ItemPtr spare = CreateItem();
                PlaceLast(*spare);
                Park(spare);
                continue;
            }
        }
        const ItemPtr item = CreateItem();
        item->Init((*_data)[static_cast<std::size_t>(GetIndex(before ? 2 * start - position : position))]);
        if (before || backward || specialInit) {
            _items.push_front(item);
            PlaceFirst(*item);
        } else {
            _items.push_back(item);
            PlaceLast(*item);
        }
        // A new message at the start takes one view; more would repeat elements that have views already.
        if (static_cast<int>(_items.size()) >= count || (specialInit && _items.size() > itemsBefore)) {
            break;
        }
        if (backward) {
            --position;
        } else if (looped) {
            position += beforeSide ? 1 : 0;
            beforeSide = !beforeSide;
        } else {
            ++position;
        }
    }
    if (initialIndx && !specialInit) {
        const TData& wanted = (*_data)[static_cast<std::size_t>(start)];
        for (const ItemPtr& item : _items) {
            if (item->Data() == wanted) {
                _scroller->ScrollTo(item->Rect(), std::move(cb));
                break;
            }
        }
    }
}

template <class TData>
void Carousel<TData>::ClearItems() {
    _scroller->Clear();
    for (const ItemPtr& item : _items) {
        item->Dispose();
    }
    _items.clear();
    _extraItems.clear();
}

template <class TData>
bool Carousel<TData>::ScrollVolumeFilled() const {
    const auto views = static_cast<int>(_items.size());
    const bool rowComplete = _rowMultiplier < 2 || views % _rowMultiplier == 0;
    return CalcSize() >= _containerSize && rowComplete;
}

template <class TData>
float Carousel<TData>::CalcSize() const {
    float size = 0;
    int position = 0;
    int rows = 0;
    for (const ItemPtr& item : _items) {
        if (position++ % _rowMultiplier == 0) {
            size += GetSize(*item->Rect(), _isHorizontal);
            ++rows;
        }
    }
    return rows >= 2 ? size + _spacing * static_cast<float>(rows - 1) : size;
}

template <class TData>
float Carousel<TData>::GetSize(const RectTransform& rect, bool horizontal) {
    return horizontal ? rect.Size().x : rect.Size().y;
}

template <class TData>
int Carousel<TData>::GetIndex(int idx) const {
    const auto count = static_cast<int>(_data ? _data->size() : 0);
    if (idx == 0 || count == 0) {
        return 0;
    }
    return ((idx % count) + count) % count;
}

template <class TData>
int Carousel<TData>::DataIndex(const Item& item) const {
    if (!_data) {
        return -1;
    }
    const auto found = std::ranges::find(*_data, item.Data());
    return found == _data->end() ? -1 : static_cast<int>(found - _data->begin());
}

template <class TData>
std::optional<Vec2> Carousel<TData>::SwapForward() {
    if (_items.empty()) {
        return std::nullopt;
    }
    const int last = DataIndex(*_items.back());
    const auto count = static_cast<int>(_data->size());
    const bool looped = _looped();
    // A list emptied under its views has no next element, looped or not.
    if (count == 0 || (!looped && last >= count - 1)) {
        RaiseSwapUpdate();
        if (swapEnd) {
            swapEnd();
        }
        return std::nullopt;
    }
    // A row never takes more views than there are.
    const auto take = std::min<std::size_t>(static_cast<std::size_t>(_rowMultiplier), _items.size());
    std::vector<ItemPtr> taken;
    for (std::size_t j = 0; j < take; ++j) {
        taken.push_back(_items.front());
        _items.pop_front();
        taken.back()->Clear();
    }
    const Vec2 size = SwapSize(*taken.front());
    for (std::size_t j = 0; j < taken.size(); ++j) {
        const ItemPtr& item = taken[j];
        PlaceLast(*item);
        const int next = last + static_cast<int>(j) + 1;
        if (looped || next <= count - 1) {
            _items.push_back(item);
            item->Init((*_data)[static_cast<std::size_t>(GetIndex(next))]);
        } else {
            Park(item);
        }
    }
    RaiseSwapUpdate();
    return WithSpacing(size, _spacing);
}

template <class TData>
std::optional<Vec2> Carousel<TData>::SwapBackward() {
    const std::optional<int> first = BackwardSwapFrom();
    if (!first) {
        return std::nullopt;
    }
    const std::vector<ItemPtr> taken = TakeForBackwardSwap();
    Vec2 size = SwapSize(*taken.front());
    RefillFront(taken, *first, [&](std::size_t j, const Item& item) {
        if (j == 0 && !_overrideSwapSize) {
            size = SwapSize(item);
        }
    });
    RaiseSwapUpdate();
    return WithSpacing(size, _spacing);
}

template <class TData>
std::optional<int> Carousel<TData>::BackwardSwapFrom() {
    if (_items.empty()) {
        return std::nullopt;
    }
    const int first = DataIndex(*_items.front());
    if (_data->empty() || (first <= 0 && !_looped())) {
        RaiseSwapUpdate();
        return std::nullopt;
    }
    return first;
}

template <class TData>
std::vector<typename Carousel<TData>::ItemPtr> Carousel<TData>::TakeForBackwardSwap() {
    std::vector<ItemPtr> taken;
    for (int j = 0; j < _rowMultiplier; ++j) {
        if (!_extraItems.empty()) {
            taken.push_back(_extraItems.back());
            _extraItems.pop_back();
        } else if (!_items.empty()) {
            taken.push_back(_items.back());
            _items.pop_back();
            taken.back()->Clear();
        }
    }
    return taken;
}

template <class TData>
void Carousel<TData>::RefillFront(const std::vector<ItemPtr>& taken, int first,
                                  const std::function<void(std::size_t j, const Item& item)>& refilled) {
    const bool looped = _looped();
    for (std::size_t j = 0; j < taken.size(); ++j) {
        const ItemPtr& item = taken[j];
        PlaceFirst(*item);
        const int previous = first - static_cast<int>(j) - 1;
        if (previous >= 0 || looped) {
            item->Rect()->Owner().SetActive(true);
            _items.push_front(item);
            item->Init((*_data)[static_cast<std::size_t>(GetIndex(previous))]);
            refilled(j, *item);
        } else {
            Park(item);
        }
    }
}

template <class TData>
typename Carousel<TData>::ItemPtr Carousel<TData>::CreateItem() {
    ItemPtr item = _itemFactory->Create(_scroller->Content());
    if (_environmentInitializer) {
        _environmentInitializer(*item);
    }
    return item;
}

template <class TData>
void Carousel<TData>::PlaceFirst(const Item& item) const {
    Transform& transform = *item.Rect();
    _reverseItems ? transform.SetAsLastSibling() : transform.SetAsFirstSibling();
}

template <class TData>
void Carousel<TData>::PlaceLast(const Item& item) const {
    Transform& transform = *item.Rect();
    _reverseItems ? transform.SetAsFirstSibling() : transform.SetAsLastSibling();
}

template <class TData>
void Carousel<TData>::Park(const ItemPtr& item) {
    _extraItems.push_back(item);
    item->Rect()->Owner().SetActive(false);
}

template <class TData>
Vec2 Carousel<TData>::SwapSize(const Item& item) const {
    return _overrideSwapSize ? *_overrideSwapSize : item.Rect()->Size();
}

template <class TData>
void Carousel<TData>::RaiseSwapUpdate() const {
    if (swapUpdate) {
        swapUpdate();
    }
}

} // namespace Vantoru::Gui
