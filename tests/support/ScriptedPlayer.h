#pragma once

#include "engine/core/Math.h"
#include "support/Harness.h"

namespace Vantoru::Corvane::Components {
class CCrowdInfo;
}

namespace Testing {

/// Plays a round of the real game through the pointer alone, as a careful player would: it collects bonus points,
/// attacks smaller crowds, keeps away from larger ones and from traps. It reads the arena as the screen shows it.
class ScriptedPlayer {
public:
    explicit ScriptedPlayer(Harness& engine) : _engine(engine) {}

    /// Decides, then runs one frame with the pointer held in the wanted direction, or lifted.
    void Frame();

    /// The ground direction it last chose; zero while standing.
    Engine::Vec3 Heading() const { return _heading; }

private:
    Engine::Vec3 ChooseHeading() const;
    /// The screen offset from the joystick's anchor that runs the crowd along `heading` on the ground.
    Engine::Vec2 ScreenOffset(Engine::Vec3 heading) const;

    Harness& _engine;
    Engine::Vec3 _heading{0};
    Engine::Vec2 _anchor{0};
    Engine::Vec2 _pointer{0};
    bool _pressed = false;
};

} // namespace Testing
