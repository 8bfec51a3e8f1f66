#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

/// Fades its tree and switches its input. Nested groups all apply.
class OpacityGroup : public Behaviour {
    ENGINE_TYPE(OpacityGroup);

public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Math::Clamp01(alpha); }

    /// Off lets the pointer through to whatever lies beneath. The alpha has no say in this.
    bool BlocksInput() const { return _blocksInput; }
    void SetBlocksInput(bool blocks) { _blocksInput = blocks; }

    /// Off makes the widgets in the tree ignore the pointer, without changing their look.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

private:
    void Validate() override { SetAlpha(_alpha); }

    float _alpha = 1;
    bool _blocksInput = true;
    bool _interactable = true;
};

} // namespace Engine
