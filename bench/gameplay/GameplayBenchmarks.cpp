#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "floors/BareField.h"
#include "gameplay/GameplayFixture.h"
#include "gameplay/components/CBulletInfo.h"
#include "gameplay/components/CUnitInfo.h"
#include "gameplay/components/LevelData.h"
#include "gameplay/systems/MBulletsPool.h"
#include "gameplay/systems/TargetSearch.h"
#include "shell/configs/CoreConfig.h"
#include "shell/managers/MConfig.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

using namespace Engine;
using Bench::BareColliders;
using Bench::Field;
using Testing::GameplayFixture;
using Vantoru::Corvane::Components::CBulletInfo;
using Vantoru::Corvane::Components::CCrowdInfo;
using Vantoru::Corvane::Components::CUnitInfo;
using Vantoru::Corvane::Systems::TargetSearch;
using Vantoru::Pellworth::MBulletsPool;
using Vantoru::Pellworth::AppManagers::MConfig;
using Vantoru::Pellworth::DataContainers::LevelData;

namespace {

constexpr int UnitsPerCrowd = 125;
/// The unit template's capsule and the bullet's sphere.
constexpr float UnitRadius = 0.35F;
constexpr float UnitHeight = 1.8F;
constexpr float BulletRadius = 0.3F;
/// Crowds of 125 stand on six rings, 5.2 units across; at this spacing their edges are within the units' reach.
constexpr float CrowdSpacing = 13;
/// Crowds across a row of the field.
constexpr int CrowdsPerRow = 4;
constexpr int LongLived = 1'000'000'000;
/// Frames before measuring, for the shooting to settle.
constexpr int WarmUpFrames = 120;

std::string CrowdJson(Vec3 position, int units) {
    std::string children;
    for (int i = 0; i < units; ++i) {
        children += fmt::format(
            R"({}{{"template": "templates/units/Unit.json", "position": [{}, 0, {}], "components": {{"CUnitInfo": {{"Health": {}}}}}}})",
            i == 0 ? "" : ",", static_cast<float>(i % 12) * 0.6F, static_cast<float>(i / 12) * 0.6F, LongLived);
    }
    return fmt::format(R"({{"template": "templates/CrowdBase.json", "position": [{}, 0, {}], "children": [{}]}})",
                       position.x, position.z, children);
}

/// The game on an empty arena wide enough for `crowds` crowds in rows of four columns per row pair.
struct Arena {
    explicit Arena(int crowds) {
        const auto level = game.Load(0);
        // Only the first level's arena stays.
        for (const auto child : level->GetTransform().Children()) {
            if (child->Owner().Name() != "Arena") {
                Destroy(Handle<Object>(child->Owner()));
            }
        }
        game.engine.Frames(2);
        const int columns = CrowdsPerRow * (crowds > 8 ? 2 : 1);
        const int rows = (crowds + columns - 1) / columns;
        half = {static_cast<float>(columns) * CrowdSpacing / 2, static_cast<float>(rows) * CrowdSpacing / 2};
        // The crowds' edge is fixed when they register, so the plane grows first.
        const float scale = (std::max(half.x, half.y) + 4) / 5;
        level->Plane()->SetLocalScale({scale, 1, scale});
        for (int i = 0; i < crowds; ++i) {
            const Vec3 at{(static_cast<float>(i % columns) + 0.5F) * CrowdSpacing - half.x, 0,
                          (static_cast<float>(i / columns) + 0.5F) * CrowdSpacing - half.y};
            game.engine.Spawn(CrowdJson(at, UnitsPerCrowd), Handle<Transform>(level->GetTransform()));
        }
        game.engine.Frames(2);
        pool = game.Get<MBulletsPool>();
    }

    /// Each crowd sways on a small circle of its own, so that the fight never stands still.
    void Steer(float seconds) {
        int index = 0;
        for (const auto crowd : game.Crowds()) {
            const float angle = seconds * 2 + static_cast<float>(index++);
            crowd->MovementDirection.SetValue(Vec3(std::sin(angle), 0, std::cos(angle)) * 0.3F);
        }
    }

    /// Bullets that missed would fly on until the round's end; here they end at the field's edge.
    void CollectStrays() const {
        for (const auto bullet : pool->Bullets()) {
            const Vec3 at = bullet->GetTransform().Position();
            if (std::abs(at.x) > half.x + 4 || std::abs(at.z) > half.y + 4) {
                bullet->Owner().SetActive(false);
            }
        }
    }

    void Frame(float& seconds) {
        Steer(seconds);
        CollectStrays();
        game.engine.Frame(Time::PhysicsStepLength);
        seconds += Time::PhysicsStepLength;
    }

    GameplayFixture game;
    Vec2 half{0};
    Handle<MBulletsPool> pool;
};

int InFlight(const MBulletsPool& pool) {
    return static_cast<int>(
        std::ranges::count_if(pool.Bullets(), [](const auto& bullet) { return bullet->Owner().ActiveInHierarchy(); }));
}

/// One whole frame without drawing, with one physics step: units in crowds of 125 that move, aim and shoot.
void Fight(benchmark::State& state) {
    const int crowds = static_cast<int>(state.range(0)) / UnitsPerCrowd;
    Arena arena(crowds);
    float seconds = 0;
    for (int i = 0; i < WarmUpFrames; ++i) {
        arena.Frame(seconds);
    }
    double bullets = 0;
    for ([[maybe_unused]] auto _ : state) {
        arena.Frame(seconds);
        bullets += InFlight(*arena.pool);
    }
    state.counters["bullets"] = {bullets, benchmark::Counter::kAvgIterations};
}
BENCHMARK(Fight)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

/// What a fight frame cannot go below: as many units and bullets as bare Bullet colliders, and a search that
/// compares every pair over plain arrays. `Fight/1000` may cost twice as much.
void FightFloor(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    Field field(count, std::sqrt(static_cast<float>(count) / UnitsPerCrowd) * CrowdSpacing);
    std::vector<TargetSearch::Seeker> seekers;
    for (std::size_t i = 0; i < count; ++i) {
        seekers.push_back({field.units[i], static_cast<std::uint32_t>(i / UnitsPerCrowd), 6, true});
    }
    BareColliders bare(field, UnitRadius, UnitHeight, BulletRadius);
    std::vector<int> targets(count, TargetSearch::None);
    for ([[maybe_unused]] auto _ : state) {
        bare.Step(field);
        TargetSearch::FindPlain(seekers, targets);
        benchmark::DoNotOptimize(targets.data());
    }
}
BENCHMARK(FightFloor)->Arg(1000)->Unit(benchmark::kMillisecond);

constexpr std::string_view TriplePoint = R"({
  "template": "templates/bonuses/Multi.json",
  "components": { "CSpawnPoint": { "bonus": { "bonusType": "Multi", "modificator": 3 }, "coolDown": 1000 } }
})";

/// What the frame of an x3 point finds, made anew for each pass: a crowd that has run 40 frames beside the point.
/// The floor is measured in it as well, so that both copy into a heap in the same state: copies into memory freed an
/// instant before, and still in the caches, cost less than the frame's copies ever could.
class MultiplyScene {
public:
    MultiplyScene(Arena& arena, int units)
        : _arena(arena), _level(arena.game.Level()),
          // Loaded once: a template read at every pass would stay in memory, and the heap's growth would be measured.
          _crowdTemplate(arena.game.engine.Template(CrowdJson({-10, 0, 0}, units))),
          _pointTemplate(arena.game.engine.Template(TriplePoint)) {}

    Handle<CCrowdInfo> Set() {
        _crowd = Instantiate(_crowdTemplate, Handle<Transform>(_level->GetTransform()));
        _point = Instantiate(_pointTemplate, Handle<Transform>(_level->GetTransform()));
        _point->GetTransform().SetPosition({10, 0, 0});
        _arena.game.engine.Frames(40);
        return _crowd->GetComponent<CCrowdInfo>();
    }

    void Clear() {
        Destroy(Handle<Object>(_crowd));
        Destroy(Handle<Object>(_point));
        _arena.game.engine.Frames(2);
    }

private:
    Arena& _arena;
    Handle<LevelData> _level;
    Handle<SceneObject> _crowdTemplate;
    Handle<SceneObject> _pointTemplate;
    Handle<SceneObject> _crowd;
    Handle<SceneObject> _point;
};

/// The frame in which a crowd takes an x3 point: twice its units are made, join it and take their rings.
void Multiply(benchmark::State& state) {
    Arena arena(0);
    MultiplyScene scene(arena, static_cast<int>(state.range(0)));
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        const auto crowd = scene.Set();
        crowd->GetTransform().SetPosition({10, 0, 0});
        const int before = crowd->Units.Count();
        state.ResumeTiming();

        arena.game.engine.Frame(Time::PhysicsStepLength);

        state.PauseTiming();
        if (crowd->Units.Count() != 3 * before) {
            state.SkipWithError("the point was not taken in the measured frame");
            break;
        }
        scene.Clear();
        state.ResumeTiming();
    }
}
BENCHMARK(Multiply)->Arg(300)->Unit(benchmark::kMillisecond);

/// Only copying the unit templates that an x3 point makes for a crowd of that size, with their death effects.
/// `Multiply/300` may cost twice as much.
void MultiplyFloor(benchmark::State& state) {
    const int copies = 2 * static_cast<int>(state.range(0));
    Arena arena(0);
    MultiplyScene scene(arena, static_cast<int>(state.range(0)));
    const auto core = arena.game.Get<MConfig>()->Core();
    std::vector<Handle<CUnitInfo>> made;
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        scene.Set();
        state.ResumeTiming();

        for (int i = 0; i < copies; ++i) {
            const auto unit = made.emplace_back(Instantiate(core->UnitPref(), Vec3(10, 0, 0)));
            Instantiate(core->FxPref(), Handle<Transform>(unit->GetTransform()));
        }

        state.PauseTiming();
        for (const auto unit : made) {
            Destroy(Handle<Object>(unit->Owner()));
        }
        made.clear();
        scene.Clear();
        state.ResumeTiming();
    }
}
BENCHMARK(MultiplyFloor)->Arg(300)->Unit(benchmark::kMillisecond);

} // namespace
