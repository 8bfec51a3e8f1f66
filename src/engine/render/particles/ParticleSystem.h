#pragma once

#include "engine/core/Random.h"
#include "engine/render/Renderer.h"

namespace Engine {

class ParticleEffect;

/// Emits and draws the particles of an effect, in game time. While it has nothing to show, a frame spends nothing on
/// it. Switching it off stops it and removes its particles.
class ParticleSystem : public Renderer {
    ENGINE_TYPE(ParticleSystem);

public:
    /// In the effect's space.
    struct Particle {
        Vec3 position{0};
        Vec3 velocity{0};
        float age = 0;
        float lifetime = 0;
        float size = 0;
        /// Degrees, and degrees per second.
        float rotation = 0;
        float spin = 0;
        Vec3 spinAxis{0};
        Color color;
    };

    /// Starts it and the active systems further down its tree from their beginning; their particles fly on. A loop
    /// that is running is left alone.
    void Play();
    /// Ends the emitting, further down its tree too; the particles live out their time.
    void Stop();
    /// It or a system further down its tree is emitting or has particles.
    bool IsAlive() const;

    /// For the particles that are still to come.
    void SetStartColor(Color color) { _startColor = color; }

    const std::vector<Particle>& Particles() const { return _particles; }

    void Submit(DrawList& list) override;

    /// For the frame loop.
    static void AdvanceAll();

private:
    void Validate() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    bool IsBusy() const { return _emitting || !_particles.empty(); }
    void Begin();
    void Advance(float seconds);
    void MoveParticles(float seconds);
    void Emit(float seconds);
    /// Moves the clock on, and returns for how many of the seconds it was emitting.
    float EmitBursts(float seconds);
    void EmitOne(Vec3 emitterPosition);

    Handle<ParticleEffect> _effect;
    Color _startColor = Colors::White;
    bool _playOnEnable = false;

    bool _emitting = false;
    /// It is among the systems that the frame loop advances.
    bool _awake = false;
    /// Seconds into the round.
    float _clock = 0;
    /// The share of a particle that the rates have built up.
    float _owed = 0;
    /// Unset until the first frame of emitting, so that placing the object after `Play` leaves no trail.
    std::optional<Vec3> _lastPosition;
    RandomSource _random;
    std::vector<Particle> _particles;
};

} // namespace Engine
