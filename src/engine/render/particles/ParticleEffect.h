#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/meshes/Mesh.h"

namespace Engine {

class ContentNode;
template <class T>
struct Codec;

/// A number that is drawn anew for each particle. Authored as [min, max], or as one number.
struct RandomRange {
    float min = 0;
    float max = 0;

    float Draw(RandomSource& random) const { return random.Range(min, max); }
};

template <>
struct Codec<RandomRange> {
    static void Read(const ContentNode& node, RandomRange& range);
};

/// Where particles start and which way they fly: out of a `Sphere` or its upper half, a `Dome`; up from a disc within
/// the angle of a `Cone`; outwards from the rim of a flat `Ring`; up from anywhere in a `Box`.
enum class EmitterShape { Sphere, Dome, Cone, Ring, Box };
ENGINE_ENUM(EmitterShape, Sphere, Dome, Cone, Ring, Box)

/// `World` leaves particles behind when their system moves; `Local` carries them along.
enum class ParticleSpace { World, Local };
ENGINE_ENUM(ParticleSpace, World, Local)

enum class ParticleFacing { Camera, Up };
ENGINE_ENUM(ParticleFacing, Camera, Up)

/// What a `ParticleSystem` emits. It is an asset so that all the copies of a template share it.
class ParticleEffect : public Asset {
    ENGINE_TYPE(ParticleEffect);

public:
    struct Burst {
        /// Seconds into each round.
        float time = 0;
        int count = 0;

        void Fields(auto& field) {
            field("time", time);
            field("count", count);
        }
    };

    /// Within the emitter, before its scale and rotation.
    struct Launch {
        Vec3 position{0};
        Vec3 direction{0};
    };

    Launch DrawLaunch(RandomSource& random) const;

    /// Seconds of one round of emitting.
    float duration = 1;
    bool looping = false;
    std::vector<Burst> bursts;
    float perSecond = 0;
    /// For each unit that the system travels.
    float perDistance = 0;
    /// Of one system at a time.
    int maxParticles = 500;

    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0;
    /// Degrees between a cone's axis and its side.
    float angle = 25;
    Vec3 box{1};
    ParticleSpace space = ParticleSpace::World;

    RandomRange lifetime{1, 1};
    RandomRange speed;
    RandomRange size{1, 1};
    /// Degrees, and degrees per second. A mesh turns about an axis of its own.
    RandomRange rotation;
    RandomRange spin;
    /// Each particle takes one, times its system's start colour.
    std::vector<Color> colors;

    /// Downwards, in units per second squared.
    float gravity = 0;
    /// Speed falls to about a third in 1 / `drag` seconds.
    float drag = 0;
    /// Factors over a life from 0 to 1; an empty curve changes nothing.
    Curve sizeOverLife;
    Curve alphaOverLife;
    /// The system's scale always stretches the emitter; with this it enlarges the particles too.
    bool scalesParticles = false;

    /// A particle is the mesh, or else a square with the sprite, or else a plain square.
    Handle<Mesh> mesh;
    Handle<Sprite> sprite;
    ParticleFacing facing = ParticleFacing::Camera;

private:
    void Validate() override;
};

/// Uniform over all directions.
Vec3 RandomDirection(RandomSource& random);

} // namespace Engine
