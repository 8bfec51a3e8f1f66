#pragma once

#include "engine/physics/RigidBody.h"
#include "engine/physics/simulation/ColliderSet.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace Engine {

/// Stands in Bullet's world for a dynamic `RigidBody` and its solid colliders.
class DynamicBody {
public:
    DynamicBody(btDynamicsWorld& world, RigidBody& source);
    DynamicBody(const DynamicBody&) = delete;
    DynamicBody& operator=(const DynamicBody&) = delete;
    ~DynamicBody();

    /// Takes over the position or rotation that somebody else has given the transform.
    void AdoptOutsideMoves();
    /// Puts the transform where the last step left the body.
    void ShowLatest();
    /// Puts it `fraction` of the way through the last step, if the body interpolates.
    void ShowInterpolated(float fraction);

    /// Hands Bullet the body's shape, settings and forces, and returns the space that it may reach in the step.
    Aabb BeginStep();
    void EndStep();

    LayerMask CollidingLayers() const { return _collidingLayers; }

private:
    struct Pose {
        Vec3 position{0};
        Quat rotation;
    };

    struct Part {
        std::shared_ptr<btConvexShape> shape;
        /// Within the body's object.
        btTransform pose;
        int layer = 0;
    };

    static bool IsSame(const Part& a, const Part& b);
    std::vector<Part> CollectParts() const;
    void Assemble(std::vector<Part> parts);
    void ApplySettings();
    void Show(Pose pose);

    btDynamicsWorld& _world;
    Handle<RigidBody> _source;
    std::vector<Part> _parts;
    LayerMask _collidingLayers;
    /// Within the body's object. Bullet's pose is that of this point.
    btVector3 _centerOfMass{0, 0, 0};
    std::unique_ptr<btCompoundShape> _shape;
    btRigidBody _body;
    Pose _previous;
    Pose _latest;
    /// What the transform said after it was last written.
    Pose _shown;
};

} // namespace Engine
