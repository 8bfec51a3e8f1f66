#pragma once

#include "engine/reactive/Subject.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/events/PointerHandlers.h"

namespace Engine {

/// Shows the children of its content side by side, one at a time, each as wide as the content's parent. A drag
/// turns the page if it ends past half of it or in a flick. It runs on real time.
class PagedScrollView : public UiBehaviour, public DragHandler {
    ENGINE_TYPE(PagedScrollView);

public:
    int PageCount() const { return _content->ChildCount(); }
    /// The page that it shows or is on its way to.
    int CurrentPage() const { return _page; }
    /// With the new page, as soon as it is chosen.
    Observable<int> PageChanged() const { return _pageChanged; }
    /// Glides there; clamped to the pages that there are.
    void GoToPage(int page);

    /// Off makes it ignore drags.
    void SetScrollable(bool scrollable) { _scrollable = scrollable; }

    /// To be called when pages have come or gone. They keep their heights, and have their inner layout on return.
    void LayOutPages();

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void Validate() override;
    void WhenEnabled() override { LayOutPages(); }
    void AfterFrame() override;
    void WhenDisabled() override { _drag.reset(); }

    float ViewWidth() const;
    float LastPage() const { return static_cast<float>(std::max(0, PageCount() - 1)); }
    void ScrollTo(float position);
    void ShowPagination() const;

    /// In pages, and pages per second.
    struct Drag {
        float start = 0;
        float previous = 0;
        float speed = 0;
    };

    Handle<RectTransform> _content;
    /// Its children's toggles are the dots: the current page's is on.
    Handle<Transform> _pagination;
    bool _scrollable = true;
    /// Per second: what is left of a glide shrinks by e to this power.
    float _snapRate = 12;
    /// Pages per second.
    float _flickSpeed = 0.6F;

    int _page = 0;
    /// In pages.
    float _position = 0;
    float _pageWidth = 0;
    std::optional<Drag> _drag;
    Subject<int> _pageChanged;
};

} // namespace Engine
