/*
 * Describes a particle effect as an asset, checks its values and draws where a particle starts and
 * which way it flies. DrawLaunch chooses both by the emitter's shape, and takes its slanted
 * directions from DirectionAbove, which joins a random height with a random turn about the y axis.
 * All draws come from the random source that the caller passes in.
 */
#include "engine/render/particles/ParticleEffect.h"

#include "engine/content/Describe.h"

#include <algorithm>

namespace Engine {

namespace {

/// Keeps a looping effect to a few rounds a frame.
constexpr float ShortestDuration = 0.01F;

Vec3 FlatDirection(RandomSource& random) {
    const float turn = random.Range(0.0F, 2 * Math::Pi);
    return {std::sin(turn), 0, std::cos(turn)};
}

/// Uniform over the directions whose upward part is at least `lowest`.
Vec3 DirectionAbove(float lowest, RandomSource& random) {
    // Slices of equal height cover equal areas of a sphere, so an even draw of the height spreads
    // directions evenly. The flat part fills up the length to 1: a height of 0.6 leaves 0.8.
    // Clamping at 0 keeps a rounding error from reaching the square root.
    const float up = random.Range(lowest, 1.0F);
    return FlatDirection(random) * std::sqrt(std::max(1 - up * up, 0.0F)) + Axis::Up * up;
}

} // namespace

void Codec<RandomRange>::Read(const ContentNode& node, RandomRange& range) {
    const auto bounds = ReadValue<Vec2>(node);
    // Equal bounds pass, so a range may hold a single number.
    if (bounds.x > bounds.y) {
        node.Fail("expected the smaller number first");
    }
    range = {bounds.x, bounds.y};
}

ENGINE_DESCRIBE(ParticleEffect, Asset, "Engine.ParticleEffect") {
    type.Field("duration", &ParticleEffect::duration);
    type.Field("looping", &ParticleEffect::looping);
    type.Field("bursts", &ParticleEffect::bursts);
    type.Field("perSecond", &ParticleEffect::perSecond);
    type.Field("perDistance", &ParticleEffect::perDistance);
    type.Field("maxParticles", &ParticleEffect::maxParticles);
    type.Field("shape", &ParticleEffect::shape);
    type.Field("radius", &ParticleEffect::radius);
    type.Field("angle", &ParticleEffect::angle);
    type.Field("box", &ParticleEffect::box);
    type.Field("space", &ParticleEffect::space);
    type.Field("lifetime", &ParticleEffect::lifetime);
    type.Field("speed", &ParticleEffect::speed);
    type.Field("size", &ParticleEffect::size);
    type.Field("rotation", &ParticleEffect::rotation);
    type.Field("spin", &ParticleEffect::spin);
    type.Field("colors", &ParticleEffect::colors);
    type.Field("gravity", &ParticleEffect::gravity);
    type.Field("drag", &ParticleEffect::drag);
    type.Field("sizeOverLife", &ParticleEffect::sizeOverLife);
    type.Field("alphaOverLife", &ParticleEffect::alphaOverLife);
    type.Field("scalesParticles", &ParticleEffect::scalesParticles);
    type.Field("mesh", &ParticleEffect::mesh);
    type.Field("sprite", &ParticleEffect::sprite);
    type.Field("facing", &ParticleEffect::facing);
}

ParticleEffect::Launch ParticleEffect::DrawLaunch(RandomSource& random) const {
    switch (shape) {
    case EmitterShape::Sphere:
    case EmitterShape::Dome: {
        // A lowest part of -1 admits the whole sphere, and 0 its upper half.
        const Vec3 direction = DirectionAbove(shape == EmitterShape::Dome ? 0 : -1, random);
        // Volume grows with the cube of the distance, so the cube root keeps particles from
        // crowding the centre: a draw of 0.125 lands at half the radius.
        return {direction * radius * std::cbrt(random.Range(0.0F, 1.0F)), direction};
    }
    case EmitterShape::Cone: {
        // Area grows with the square, so a disc needs the square root: 0.25 lands at half the
        // radius.
        const float distance = radius * std::sqrt(random.Range(0.0F, 1.0F));
        // The cosine turns the angle into the least upward part: 25 degrees allow about 0.906 and
        // above.
        return {FlatDirection(random) * distance, DirectionAbove(std::cos(glm::radians(angle)), random)};
    }
    case EmitterShape::Ring: {
        const Vec3 direction = FlatDirection(random);
        return {direction * radius, direction};
    }
    case EmitterShape::Box: break;
    }
    constexpr RandomRange Across{-0.5F, 0.5F};
    // `box` holds full sides, so a side of 2 spans -1 to 1. Braces make the three draws run from
    // left to right, which parentheses would not promise.
    return {box * Vec3{Across.Draw(random), Across.Draw(random), Across.Draw(random)}, Axis::Up};
}

void ParticleEffect::Validate() {
    // Checking `min` is enough, as reading a range refuses a smaller `max`.
    if (duration < ShortestDuration || lifetime.min <= 0) {
        throw ContentError(R"(expected a "duration" of at least 0.01 and a "lifetime" above 0)");
    }
    if (std::min({perSecond, perDistance, drag}) < 0 || maxParticles < 0) {
        throw ContentError(R"(expected no negative "perSecond", "perDistance", "drag" or "maxParticles")");
    }
    // A burst at the very end of a round is refused: with a duration of 1, a time of 0.99 passes
    // and 1 does not.
    if (std::ranges::any_of(bursts,
                            [&](Burst burst) { return burst.time < 0 || burst.time >= duration || burst.count < 0; })) {
        throw ContentError(R"(expected a "time" within the "duration" and no negative "count" in every burst)");
    }
}

Vec3 RandomDirection(RandomSource& random) {
    return DirectionAbove(-1, random);
}

} // namespace Engine
