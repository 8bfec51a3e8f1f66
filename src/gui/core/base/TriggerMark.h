/*
 * Defines the marks sent between live objects: `Trigger` raises one and `OnTrigger` receives it,
 * with no data beyond the value itself.
 */
#pragma once

#include "engine/core/Enum.h"

namespace Vantoru {

/// Marks that any `BaseGameObject` can raise and every live one receives.
enum class TriggerMark {
    NoArmor = 0,
    StartRegeneration = 1,
    StopRegeneration = 2,
    FullHp = 3,
    TinPickup = 4,
    HGExplosion = 5,
    DashUse = 6,
    TPSShooting = 7,
    DeathScreenSecondLeft = 8,
    DeathScreenLastSecond = 9,
    PlayerRespawned = 10,
    AbilityRecharge = 11,
    EndBattle = 12,
    EndBattleTick = 13
};
// Repeats the names of the enum, so a mark added above has to be added here too.
ENGINE_ENUM(TriggerMark, NoArmor, StartRegeneration, StopRegeneration, FullHp, TinPickup, HGExplosion, DashUse,
            TPSShooting, DeathScreenSecondLeft, DeathScreenLastSecond, PlayerRespawned, AbilityRecharge, EndBattle,
            EndBattleTick)

} // namespace Vantoru
