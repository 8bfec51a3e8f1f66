#pragma once

#include "engine/ui/layout/LayoutBehaviour.h"

namespace Engine {

/// Gives its object the size that its group, graphic or layout element prefers. It grows away from its pivot.
class SizeFitter : public LayoutBehaviour {
    ENGINE_TYPE(SizeFitter);

public:
    /// None unless the rectangle has a fitter for that axis.
    static std::optional<float> FittedSize(const RectTransform& rect, UiAxis axis);

private:
    bool _width = false;
    bool _height = false;
};

} // namespace Engine
