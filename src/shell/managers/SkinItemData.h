#pragma once

namespace Vantoru::Pellworth::AppManagers {

/// What the player has of one skin.
struct SkinItemData {
    bool IsUnlocked = false;

    bool operator==(const SkinItemData&) const = default;
};

} // namespace Vantoru::Pellworth::AppManagers
