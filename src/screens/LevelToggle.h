#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/Namespaces.h"

#include <cstdint>

namespace Engine {
class Text;
}

namespace Vantoru::Pellworth::Gui {

/// One cell of the lobby's level strip.
class LevelToggle : public Behaviour {
    ENGINE_TYPE(LevelToggle);

public:
    enum State { Completed = 0, Current = 1, Ahead = 2 };

    /// Shows the 1-based level number, wide enough for the successor of the last level, and activates exactly the
    /// state object of that index.
    void Init(std::int64_t lvlNum, int state);

private:
    /// Indexed by state.
    std::vector<Handle<SceneObject>> states;
    /// Each shows the number.
    std::vector<Handle<Text>> levelNum;
};

} // namespace Vantoru::Pellworth::Gui
