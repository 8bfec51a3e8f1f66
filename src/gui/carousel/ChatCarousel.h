#pragma once

#include "engine/ui/layout/LayoutElement.h"
#include "gui/carousel/Carousel.h"

namespace Vantoru::Gui {

/// A carousel for a chat: new messages enter at the start, and a recycled view of another height keeps the others
/// where they are on screen. Every item view carries a layout element.
template <class TData>
class ChatCarousel : public Carousel<TData> {
public:
    using Base = Carousel<TData>;
    using typename Base::DataList;
    using typename Base::Item;
    using typename Base::ItemPtr;

    using Base::Base;

    /// Content units by which the views may exceed the view and a new message still simply gets a view of its own.
    int _extraItemWidth = 400;

    /// Puts the message first. A short list gives it a view; a long one whose start is in view moves every view on
    /// by one element; one scrolled away from the start changes nothing on screen. Without a data list it logs and
    /// changes nothing, as `UpdateData` does.
    void InsertNewMessage(const TData& itemData);
    void UpdateData(const TData& oldData, const TData& newData);
    /// Takes the list without redrawing. Without one it logs and keeps the list it has.
    void UpdateDataHistory(std::shared_ptr<DataList> newData);
    /// Of the first view; none without views.
    std::optional<TData> GetFirstVisibleElement() const;
    /// Moves the whole list on by one row, without shifting the content.
    void SkipItem() { this->SwapForward(); }

protected:
    std::optional<Vec2> SwapBackward() override;

private:
    static float MinHeight(const Item& item);
};

template <class TData>
void ChatCarousel<TData>::InsertNewMessage(const TData& itemData) {
    if (!this->_data) {
        Utils::VantoruLog::LogError("Null argument: data");
        return;
    }
    const float size = this->CalcSize();
    this->_data->insert(this->_data->begin(), itemData);
    if (this->_containerSize > size - static_cast<float>(_extraItemWidth)) {
        this->InitItems(0, {}, true);
        return;
    }
    const int last = this->_items.empty() ? -1 : this->DataIndex(*this->_items.back());
    if (static_cast<int>(this->_items.size()) < last) {
        return;
    }
    int index = this->_items.empty() ? 0 : this->DataIndex(*this->_items.front()) - 1;
    for (const ItemPtr& item : this->_items) {
        item->Init((*this->_data)[static_cast<std::size_t>(this->GetIndex(index++))]);
    }
}

template <class TData>
void ChatCarousel<TData>::UpdateData(const TData& oldData, const TData& newData) {
    if (!this->_data) {
        Utils::VantoruLog::LogError("Null argument: data");
        return;
    }
    const auto found = std::ranges::find(*this->_data, oldData);
    if (found == this->_data->end()) {
        return;
    }
    *found = newData;
    for (const ItemPtr& item : this->_items) {
        if (item->Data() == oldData) {
            item->Init(newData);
            return;
        }
    }
}

template <class TData>
void ChatCarousel<TData>::UpdateDataHistory(std::shared_ptr<DataList> newData) {
    if (!newData) {
        Utils::VantoruLog::LogError("Null argument: data");
        return;
    }
    this->_data = std::move(newData);
}

template <class TData>
std::optional<TData> ChatCarousel<TData>::GetFirstVisibleElement() const {
    return this->_items.empty() ? std::nullopt : std::optional(this->_items.front()->Data());
}

template <class TData>
std::optional<Vec2> ChatCarousel<TData>::SwapBackward() {
    const std::optional<int> first = this->BackwardSwapFrom();
    if (!first) {
        return std::nullopt;
    }
    const std::vector<ItemPtr> taken = this->TakeForBackwardSwap();
    const Vec2 size = this->SwapSize(*taken.front());
    const float takenHeight = MinHeight(*taken.back());
    float refilledHeight = takenHeight;
    this->RefillFront(taken, *first, [&](std::size_t, const Item& item) { refilledHeight = MinHeight(item); });
    this->RaiseSwapUpdate();
    RectTransform& content = *this->_scroller->Content();
    content.SetAnchoredPosition(content.AnchoredPosition() + Vec2(0, takenHeight - refilledHeight));
    return Base::WithSpacing(size, this->_spacing);
}

template <class TData>
float ChatCarousel<TData>::MinHeight(const Item& item) {
    const Handle<LayoutElement> element = item.Rect()->Owner().template GetComponent<LayoutElement>();
    return element ? element->MinHeight() : 0;
}

} // namespace Vantoru::Gui
