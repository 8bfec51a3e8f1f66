#pragma once

#include "gui/carousel/ICarouselItem.h"

#include <memory>

namespace Vantoru::Gui {

/// Makes the item views of a carousel.
template <class TData>
class ICarouselFactory {
public:
    virtual ~ICarouselFactory() = default;

    /// A new view under `parent`.
    virtual std::shared_ptr<ICarouselItem<TData>> Create(Handle<RectTransform> parent) = 0;
};

} // namespace Vantoru::Gui
