#pragma once

#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutBehaviour.h"

namespace Engine {

/// Says how much room its object asks of a layout group or size fitter. What it leaves unset is measured.
class LayoutElement : public LayoutBehaviour {
    ENGINE_TYPE(LayoutElement);

public:
    void SetMinWidth(float width);
    void SetMinHeight(float height);
    /// 0 when unset.
    float MinHeight() const { return _minHeight.value_or(0); }

    /// The parent's group leaves the object where it is.
    bool IgnoresLayout() const { return _ignoreLayout; }

    Extent Override(Extent measured, UiAxis axis) const;

private:
    std::optional<float> _minWidth;
    std::optional<float> _minHeight;
    std::optional<float> _preferredWidth;
    std::optional<float> _preferredHeight;
    std::optional<float> _flexibleWidth;
    std::optional<float> _flexibleHeight;
    bool _ignoreLayout = false;
};

} // namespace Engine
