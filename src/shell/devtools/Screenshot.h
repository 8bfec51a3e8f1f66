#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/Namespaces.h"

namespace Vantoru::Pellworth::DevTools {

/// In a development build, Space pauses and resumes the game, and Return saves a numbered picture of the screen in
/// the data folder: "Screen<number>_<width>x<height>_<seconds>.png".
class Screenshot : public Behaviour {
    ENGINE_TYPE(Screenshot);

public:
    /// Of the last picture; the first one saved is number 2.
    int Counter() const { return counter; }
    bool Paused() const { return paused; }

private:
    void EachFrame() override;

    void TogglePause();
    void SaveScreen();

    int counter = 1;
    bool paused = false;
};

} // namespace Vantoru::Pellworth::DevTools
