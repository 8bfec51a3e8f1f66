/*
 * Declares a leaderboard row that keeps handles to its texts but no copy of the name or count
 * shown.
 */
#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/Namespaces.h"

namespace Engine {
class Text;
}

namespace Vantoru::Pellworth {

/// One row of the leaderboard.
class PlaceView : public Behaviour {
    ENGINE_TYPE(PlaceView);

public:
    void RenewData(const std::string& name, int count) const;

private:
    Handle<Text> _nameText;
    Handle<Text> _countText;
};

} // namespace Vantoru::Pellworth
