#pragma once

#include "engine/core/OrderedSet.h"
#include "engine/ui/UiBehaviour.h"

namespace Engine {

/// Shows the graphics in its tree, parents under children and earlier siblings under later ones. A root canvas
/// covers the screen, so that world space is screen pixels from the bottom left. A disabled canvas hides its tree
/// from the eye and from the pointer.
class Canvas : public UiBehaviour {
    ENGINE_TYPE(Canvas);

public:
    /// The active and enabled ones, in the order in which they became so.
    static const OrderedSet<Handle<Canvas>>& All();

    /// No other canvas is above it.
    bool IsRoot() const;

    /// Higher orders lie on top. A nested canvas sorts with its parent unless it overrides the sorting.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool overrideSorting) { _overrideSorting = overrideSorting; }

    /// A bit for each extra texture-coordinate channel that its materials ask for. The built-in shaders need none.
    void SetAdditionalShaderChannels(int channels) { _additionalShaderChannels = channels; }

    /// Gives a root canvas the size and scale that the screen and its scaler call for.
    void FitToScreen();

private:
    void WhenConstructed() override { FitToScreen(); }
    void WhenEnabled() override;
    void WhenDisabled() override;

    int _sortingOrder = 0;
    bool _overrideSorting = false;
    int _additionalShaderChannels = 0;
};

} // namespace Engine
