/*
 * Describes a unit's fields and answers whether it points closely enough at its target to fire,
 * measured from the part that aims.
 */
#include "gameplay/components/CUnitInfo.h"

#include "engine/animation/Animator.h"
#include "engine/content/Describe.h"
#include "engine/render/Renderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "gameplay/components/CCrowdInfo.h"

namespace Vantoru::Corvane::Components {

namespace {

/// The cosine of the widest angle at which a unit still fires.
constexpr float FacingCosine = 0.96F;

} // namespace

ENGINE_DESCRIBE(CUnitInfo, EntityComponent<CUnitInfo>, "Vantoru.Corvane.Components.CUnitInfo") {
    type.Field("Health", &CUnitInfo::Health);
    type.Field("decoratedMesh", &CUnitInfo::decoratedMesh);
    type.Field("crowd", &CUnitInfo::crowd);
    type.Field("spawnPoint", &CUnitInfo::spawnPoint);
    type.Field("attackRadius", &CUnitInfo::attackRadius);
    type.Field("reloadTime", &CUnitInfo::reloadTime);
    type.Field("anim", &CUnitInfo::anim);
    type.Field("rotatePart", &CUnitInfo::rotatePart);
    type.Field("deathFx", &CUnitInfo::deathFx);
    type.Field("shootFx", &CUnitInfo::shootFx);
    type.Field("weapon", &CUnitInfo::weapon);
}

// A unit without a separate turning part aims with its whole body.
Transform& CUnitInfo::AimingTransform() const {
    return rotatePart ? *rotatePart : GetTransform();
}

// Right means correctly, not a side. The target must be set before the call, as it is used
// unchecked.
bool CUnitInfo::IsFacingRight() const {
    const Transform& aim = AimingTransform();
    const Vec3 toTarget = Math::Normalized(target->GetTransform().Position() - aim.Position());
    // The limit is about 16 degrees, height included. A target 10 units ahead and 2 aside gives
    // 0.98 and passes; 3 aside gives 0.958 and fails.
    return glm::dot(aim.Forward(), toTarget) > FacingCosine;
}

} // namespace Vantoru::Corvane::Components
