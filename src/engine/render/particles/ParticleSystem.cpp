/*
 * Moves, emits and draws the particles of each running system. Begin enters a system once in a
 * list kept in the run state; AdvanceAll then steps the listed systems, and each step moves the
 * old particles before it emits new ones. A system leaves the list once it neither emits nor has
 * particles. Submit only reads what the steps left behind. Local particles stay in the system's
 * own axes until Submit places them, while world particles are placed for good when EmitOne makes
 * them.
 */
#include "engine/render/particles/ParticleSystem.h"

#include "engine/content/Describe.h"
#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/particles/ParticleEffect.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace Engine {

namespace {

// The list holds handles, which AdvanceAll tests before use because a system can go away while
// listed. `seeds` hands each system that wakes a random stream of its own.
struct AwakeSystems {
    std::vector<Handle<ParticleSystem>> systems;
    RandomSource seeds;
};

// An effect without a curve keeps its value: an empty curve gives the factor 1.
float FactorAt(const Curve& curve, float life) {
    return curve.Empty() ? 1 : curve.Evaluate(life);
}

/// Turns a square from facing -z to facing its way.
Quat SquareRotation(ParticleFacing facing, const DrawList& list) {
    // The quarter turn about the right axis lays the square flat, facing up.
    return facing == ParticleFacing::Camera ? list.EyeRotation() : glm::angleAxis(Math::Pi / 2, Axis::Right);
}

} // namespace

ENGINE_DESCRIBE(ParticleSystem, Renderer, "Engine.ParticleSystem") {
    type.Field("effect", &ParticleSystem::_effect);
    type.Field("startColor", &ParticleSystem::_startColor);
    type.Field("playOnEnable", &ParticleSystem::_playOnEnable);
}

void ParticleSystem::Play() {
    Owner().ForEachComponentInChildren<ParticleSystem>([](Handle<ParticleSystem> system) { system->Begin(); });
}

void ParticleSystem::Stop() {
    // Only the flag changes. The system stays in the list, so its particles go on moving and
    // ageing until the last one is gone.
    Owner().ForEachComponentInChildren<ParticleSystem>(
        [](Handle<ParticleSystem> system) { system->_emitting = false; });
}

bool ParticleSystem::IsAlive() const {
    bool alive = IsBusy();
    Owner().ForEachComponentInChildren<ParticleSystem>(
        [&](Handle<ParticleSystem> system) { alive = alive || system->IsBusy(); });
    return alive;
}

void ParticleSystem::Submit(DrawList& list) {
    // Particles exist only after Begin has found an effect, so this return also keeps a system
    // that never began from reaching `_effect` below.
    if (_particles.empty()) {
        return;
    }
    const ParticleEffect& effect = *_effect;
    const Transform& transform = GetTransform();
    const bool local = effect.space == ParticleSpace::Local;
    // EmitOne has already put world particles in place, so only local ones take the transform's
    // position and rotation here. The scale is left out of both, as EmitOne applied it to the
    // launch position.
    const Vec3 origin = local ? transform.Position() : Vec3(0);
    const Quat axes = local ? transform.Rotation() : Quat();
    // Particles have one size, so the x scale stands for all three axes.
    const float scale = effect.scalesParticles ? transform.WorldScale().x : 1;
    const Quat square = SquareRotation(effect.facing, list);
    const Paint paint = ImagePaint(effect.sprite ? effect.sprite->WorldTexture() : nullptr);

    for (const Particle& particle : _particles) {
        const float life = particle.age / particle.lifetime;
        const Vec3 center = origin + axes * particle.position;
        const float size = particle.size * scale * FactorAt(effect.sizeOverLife, life);
        const Color color = particle.color.WithAlpha(particle.color.a * FactorAt(effect.alphaOverLife, life));
        // The angle is worked out from the age, not added up by frame: a rotation of 30 with a
        // spin of 90 stands at 75 degrees after half a second.
        const Quat turn =
            glm::angleAxis(glm::radians(particle.rotation + particle.spin * particle.age), particle.spinAxis);
        if (effect.mesh) {
            Mat4 toWorld(glm::mat3_cast(axes * turn) * size);
            toWorld[3] = Vec4(center, 1);
            list.AddMesh(paint, *effect.mesh, toWorld, color);
        } else {
            // The first two columns are the half edges from the centre, hence half the size.
            // `axes` is left out, so a square keeps its facing however the system is turned.
            const glm::mat3 half = glm::mat3_cast(square * turn) * (size / 2);
            list.AddQuad(paint, center, half[0], half[1], color);
        }
    }
}

void ParticleSystem::AdvanceAll() {
    std::vector<Handle<ParticleSystem>>& systems = RunState<AwakeSystems>().systems;
    for (const Handle<ParticleSystem> system : systems) {
        if (system) {
            Log::Guard([&] { system->Advance(Time::Delta()); }, system);
        }
    }
    // Removal waits until the loop is over, because erasing inside it would disturb the iteration.
    // Advance has just brought `_awake` up to date.
    std::erase_if(systems, [](Handle<ParticleSystem> system) { return !system || !system->_awake; });
}

void ParticleSystem::Validate() {
    if (!_effect) {
        throw ContentError("expected an \"effect\"");
    }
}

void ParticleSystem::WhenEnabled() {
    if (_playOnEnable) {
        Begin();
    }
}

void ParticleSystem::WhenDisabled() {
    // `_awake` stays set, since the system is still listed. The next AdvanceAll drops it, and a
    // Begin before then does not list it twice.
    _emitting = false;
    _particles.clear();
}

void ParticleSystem::Begin() {
    // A one-shot that is still emitting passes this test and starts its round over.
    if (!Enabled() || !Owner().ActiveInHierarchy() || !_effect || (_emitting && _effect->looping)) {
        return;
    }
    _emitting = true;
    _clock = 0;
    _owed = 0;
    _lastPosition.reset();
    // Restarting while old particles still fly keeps the place in the list and the random stream;
    // only a system that was asleep gets new ones.
    if (!std::exchange(_awake, true)) {
        AwakeSystems& awake = RunState<AwakeSystems>();
        awake.systems.emplace_back(this);
        _random = RandomSource(awake.seeds.Next());
    }
}

void ParticleSystem::Advance(float seconds) {
    // Moving comes first so that new particles are drawn at age 0, where they were emitted.
    // `_awake` comes last, when both the emitting and the particle count are settled.
    MoveParticles(seconds);
    if (_emitting) {
        Emit(seconds);
    }
    _awake = IsBusy();
}

void ParticleSystem::MoveParticles(float seconds) {
    const ParticleEffect& effect = *_effect;
    // Local velocities are in the system's axes, so world up is turned into them; otherwise
    // gravity would tilt with the system.
    const Vec3 up =
        effect.space == ParticleSpace::Local ? glm::conjugate(GetTransform().Rotation()) * Axis::Up : Axis::Up;
    const Vec3 fall = up * -effect.gravity * seconds;
    // An exponential keeps the same share at any frame rate: two steps of half a second slow a
    // particle as much as one of a second.
    const float speedKept = std::exp(-effect.drag * seconds);
    for (Particle& particle : _particles) {
        const Vec3 before = std::exchange(particle.velocity, particle.velocity * speedKept + fall);
        // The mean of the old and new velocity makes a fall exact: from rest without drag, gravity
        // 10 and a step of 0.1 give a speed of 1 and a drop of 0.05.
        particle.position += (before + particle.velocity) * (seconds / 2);
        particle.age += seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Emit(float seconds) {
    const ParticleEffect& effect = *_effect;
    const Vec3 to = GetTransform().Position();
    const Vec3 from = std::exchange(_lastPosition, to).value_or(to);
    // Bursts go out inside this call, so they take the room under `maxParticles` before the rates
    // do.
    const float earned = effect.perSecond * EmitBursts(seconds) + effect.perDistance * glm::distance(from, to);
    const float owedBefore = std::exchange(_owed, std::fmod(_owed + earned, 1.0F));

    // Each starts where the system was when it fell due, so that a trail is even at any frame rate.
    const float due = std::min(owedBefore + earned, static_cast<float>(effect.maxParticles));
    // With 0.75 owed and 1.5 earned, two particles fall due, at 1/6 and 5/6 of the way, and 0.25
    // stays owed. If nothing was earned, `due` is below 1 and the division is never reached.
    for (int i = 1; static_cast<float>(i) <= due; ++i) {
        EmitOne(Math::Lerp(from, to, (static_cast<float>(i) - owedBefore) / earned));
    }
}

float ParticleSystem::EmitBursts(float seconds) {
    const ParticleEffect& effect = *_effect;
    float left = seconds;
    // Each pass covers the frame up to the end of a round. With a duration of 1, a clock of 0.9
    // and 0.3 seconds, a loop covers 0.9 to 1 and then 0 to 0.2; a one-shot stops after the first
    // pass and returns 0.1.
    while (_emitting && left > 0) {
        const float start = _clock;
        const bool roundEnds = start + left >= effect.duration;
        _clock = roundEnds ? effect.duration : start + left;
        left = roundEnds ? left - (_clock - start) : 0;
        for (const ParticleEffect::Burst& burst : effect.bursts) {
            // The span includes its start but not its end, so a burst on the border of two frames
            // fires once. One timed at the duration or later never fires.
            const int count =
                burst.time >= start && burst.time < _clock ? std::min(burst.count, effect.maxParticles) : 0;
            for (int i = 0; i < count; ++i) {
                EmitOne(GetTransform().Position());
            }
        }
        if (roundEnds) {
            _clock = 0;
            _emitting = effect.looping;
        }
    }
    return seconds - left;
}

void ParticleSystem::EmitOne(Vec3 emitterPosition) {
    const ParticleEffect& effect = *_effect;
    // A full system drops the new particle and keeps the old ones.
    if (std::ssize(_particles) >= effect.maxParticles) {
        return;
    }
    const Transform& transform = GetTransform();
    const ParticleEffect::Launch launch = effect.DrawLaunch(_random);
    // The draws happen in the order of the fields, so reordering them changes what a given seed
    // produces. The scale stretches the launch position but not the speed.
    Particle particle{
        .position = launch.position * transform.WorldScale(),
        .velocity = launch.direction * effect.speed.Draw(_random),
        .lifetime = effect.lifetime.Draw(_random),
        .size = effect.size.Draw(_random),
        .rotation = effect.rotation.Draw(_random),
        .spin = effect.spin.Draw(_random),
        .spinAxis = effect.mesh ? RandomDirection(_random) : Axis::Forward,
        .color = _startColor,
    };
    if (!effect.colors.empty()) {
        const int choice = _random.Range(0, static_cast<int>(effect.colors.size()));
        particle.color = particle.color * effect.colors[static_cast<std::size_t>(choice)];
    }
    // From here on a world particle no longer depends on the transform, so it stays behind when
    // the system moves.
    if (effect.space == ParticleSpace::World) {
        particle.position = emitterPosition + transform.Rotation() * particle.position;
        particle.velocity = transform.Rotation() * particle.velocity;
    }
    _particles.push_back(particle);
}

} // namespace Engine
