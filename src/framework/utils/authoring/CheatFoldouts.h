#pragma once

#include "framework/utils/authoring/ScriptableSingleton.h"

namespace Vantoru {

/// Which groups of the developer menu are open, by their paths.
class CheatFoldouts : public Tarnwick::Common::ScriptableSingleton<CheatFoldouts> {
    ENGINE_TYPE(CheatFoldouts);

public:
    std::vector<std::string> unfolded;

private:
    void OnCreate() override;
};

} // namespace Vantoru
