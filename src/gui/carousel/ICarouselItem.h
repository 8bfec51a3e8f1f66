#pragma once

#include "engine/ui/RectTransform.h"
#include "framework/Namespaces.h"

namespace Vantoru::Gui {

/// An item view of a recycling carousel. The carousel finds views by their data, so `Init(d)` leaves `Data()`
/// equal to d.
template <class TData>
class ICarouselItem {
public:
    virtual ~ICarouselItem() = default;

    virtual const TData& Data() const = 0;
    virtual void SetData(TData data) = 0;
    /// A child of the scroller's content.
    virtual Handle<RectTransform> Rect() const = 0;

    virtual void Init(TData data) = 0;
    /// Drops what it shows, before the view is reused.
    virtual void Clear() = 0;
    /// Releases the view for good.
    virtual void Dispose() = 0;
};

} // namespace Vantoru::Gui
