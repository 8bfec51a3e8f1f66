/*
 * Plays particle effects given as JSON and inspects the live particles after a known number of
 * frames. `Playing` spawns a system that starts as soon as it is enabled, while the test of
 * playing and stopping starts its systems by hand. Counts, positions and colours are worked out
 * from the effect's own numbers, so they hold only for the time that the frames add up to.
 */
#include "engine/core/Lifetime.h"
#include "engine/render/particles/ParticleSystem.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Testing;
using namespace testing;

namespace {

using Particle = ParticleSystem::Particle;

Handle<ParticleSystem> Playing(Harness& engine, std::string_view effect) {
    // `effect` is the inside of a JSON object, without its braces.
    return engine
        .Spawn(fmt::format(R"({{"components": {{"ParticleSystem": {{"playOnEnable": true, "effect": {{{}}}}}}}}})",
                           effect))
        ->GetComponent<ParticleSystem>();
}

TEST(ParticleSystem, EmitsAsManyAsItsEffectSaysAtAnyFrameRate) {
    // Counts after two seconds. Loops of 0.045 s begin 45 times by then, the last at 1.98 s, and
    // 45 * 2 = 90. At ten frames a second several of them begin within one frame, and none may be
    // lost. Rates round down: 10 * 1.05 = 10.5 gives 10, and 10.25 * 2 = 20.5 gives 20. The last
    // case is held at its maximum.
    const std::pair<std::string_view, std::size_t> cases[] = {
        {R"("bursts": [{"count": 3}, {"time": 0.5, "count": 4}])", 7},
        {R"("bursts": [{"count": 2}], "duration": 0.045, "looping": true)", 90},
        {R"("perSecond": 10, "duration": 1.05)", 10},
        {R"("perSecond": 10.25, "duration": 0.3, "looping": true)", 20},
        {R"("perSecond": 1e9, "maxParticles": 25)", 25},
    };
    for (const auto& [effect, count] : cases) {
        for (const int rate : {10, 60}) {
            Harness engine;
            // A lifetime of 9 outlasts the two seconds, so the particles present are all those
            // ever emitted.
            const auto system = Playing(engine, fmt::format(R"("lifetime": 9, {})", effect));
            for (int frame = 0; frame < 2 * rate; ++frame) {
                engine.Frame(1.0 / rate);
            }
            EXPECT_EQ(system->Particles().size(), count) << effect << " at " << rate;
        }
    }
}

TEST(ParticleSystem, ATrailIsEvenAndBeginsWhereTheObjectWasPlaced) {
    Harness engine;
    const auto trail = Playing(engine, R"("perDistance": 2)");
    // The jump from the origin to 10 comes before the first frame and must leave no trail. From
    // there, two per unit means one every 0.5, even though the frames stop at 10.25 and 11.75.
    for (const float x : {10.0F, 10.25F, 11.75F}) {
        trail->GetTransform().SetPosition({x, 0, 0});
        engine.Frame();
    }

    const auto at = [](float x) { return Field(&Particle::position, Field(&Vec3::x, FloatNear(x, 1e-3F))); };
    EXPECT_THAT(trail->Particles(), ElementsAre(at(10.5F), at(11), at(11.5F)));
}

TEST(ParticleSystem, ParticlesLeaveAlongTheEmitterFallAndTakeTheirColours) {
    Harness engine;
    const auto system = Playing(engine, R"("bursts": [{"count": 20}], "shape": "Cone", "angle": 0, "speed": 3,
        "gravity": 4, "lifetime": 2, "colors": ["#FF00FF", "#00FFFF"])");
    // The quarter turn about x takes the system's up axis to +z, which is the way the cone sends
    // its particles.
    system->GetTransform().SetEulerAngles({90, 0, 0});
    system->SetStartColor({1, 1, 0, 1});

    engine.Frames(61);

    // After one second, speed 3 has carried the particle to z = 3 and gravity 4 has pulled it down
    // by 4 / 2 = 2.
    EXPECT_LT(glm::distance(system->Particles().at(0).position, Vec3(0, -2, 3)), 0.01F);
    // The start colour multiplies the effect's: yellow times magenta is red, yellow times cyan is
    // green. Both must turn up among the 20.
    EXPECT_THAT(system->Particles(),
                IsSupersetOf({Field(&Particle::color, Color{1, 0, 0, 1}), Field(&Particle::color, Color{0, 1, 0, 1})}));
}

TEST(ParticleSystem, PlaysStopsAndLivesWithItsChildren) {
    Harness engine;
    const auto object = engine.Spawn(R"({"components": {"ParticleSystem": {"effect": {"duration": 0.1}}}, "children": [
        {"name": "Smoke", "components": {"ParticleSystem": {"effect": {"perSecond": 60, "looping": true}}}}]})");
    const auto system = object->GetComponent<ParticleSystem>();
    EXPECT_FALSE(system->IsAlive());

    system->Play();
    // The parent's own effect ends after 0.1 s; what keeps the system alive is the looping child.
    engine.Seconds(3);
    system->Stop();
    engine.Seconds(0.9);
    // Stopping ends the emission but leaves the particles to live out their time, which is over
    // between 0.9 and 1.1 s later.
    EXPECT_TRUE(system->IsAlive());
    engine.Seconds(0.2);
    EXPECT_FALSE(system->IsAlive());

    system->Play();
    engine.Frames(5);
    object->SetActive(false);
    // Playing an inactive system must neither start it now nor make it start on activation.
    system->Play();
    object->SetActive(true);
    EXPECT_FALSE(system->IsAlive());

    system->Play();
    Destroy(object);
    engine.Frames(2);
}

} // namespace
