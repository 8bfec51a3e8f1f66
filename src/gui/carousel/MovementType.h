#pragma once

#include "engine/core/Enum.h"

/// The scrollers' namespace takes the plural, since the singular names the carousel class template. Their type names
/// keep the singular: "Vantoru.Gui.Carousel.CarouselScroller" and so on.
namespace Vantoru::Gui::Carousels {

/// What the content does at its ends: goes on, springs back, or stops there.
enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
ENGINE_ENUM(MovementType, Unrestricted, Elastic, Clamped)

} // namespace Vantoru::Gui::Carousels
