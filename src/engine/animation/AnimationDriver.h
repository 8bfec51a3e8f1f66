#pragma once

#include "engine/scene/Behaviour.h"

#include <optional>

namespace Engine {

/// Base of the components that play clips. While enabled they advance once a frame, after the tweens.
class AnimationDriver : public Behaviour {
    ENGINE_TYPE(AnimationDriver);

public:
    /// For the frame loop.
    static void AdvanceAll();

protected:
    virtual void Advance(float seconds) = 0;

    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    /// Plays on while the game is paused.
    bool _realTime = false;
    /// Its place in the list of enabled drivers, while it is enabled.
    std::optional<std::size_t> _place;
};

} // namespace Engine
