#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

enum class LoopType {
    /// Each loop starts from the first value again.
    Restart,
    /// Every other loop runs backwards.
    Yoyo,
    /// Each loop repeats the same change from where the last one ended.
    Incremental
};

enum class Completion { Skip, Run };

/// Refers to a running tween; once that has ended, every call does nothing. A tween ends with its target, and with
/// the first to go of the owners that it has been given.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;

    /// Calls `apply` once a frame with the eased progress: 0…1, and beyond in incremental loops.
    template <std::invocable<float> Apply>
    static Tween Start(Handle<Object> target, float seconds, Apply apply) {
        CheckTarget(target);
        return Begin(std::make_shared<Applying<Apply>>(std::move(apply)), target, seconds);
    }

    Tween SetEase(Ease ease) const;
    /// An empty curve leaves the easing as it is.
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    /// `count` is the number of runs in all, or `Forever`.
    Tween SetLoops(int count, LoopType type) const;
    Tween SetTimeMode(TimeMode mode) const;
    Tween OnComplete(std::function<void()> action) const;
    /// Ends the tween, without its completion, when `owner` is destroyed: for a step or completion action that
    /// reaches an object other than the target. A tween tied to several owners ends with the first that goes.
    Tween AddTo(Object& owner) const;

    bool IsActive() const;
    /// With `Completion::Run` a tween that has an end jumps there and runs its completion action.
    void Kill(Completion completion = Completion::Skip) const;
    /// Kills the tweens whose target is the object or one of its components.
    static void KillAll(const SceneObject& object, Completion completion = Completion::Skip);

    static std::size_t ActiveCount();
    /// For the frame loop.
    static void AdvanceAll();

private:
    /// What a running tween knows; `Applying` holds its step in the same block.
    struct State {
        State() = default;
        State(const State&) = delete;
        State& operator=(const State&) = delete;
        virtual ~State() = default;

        bool IsActive() const { return !ended && Alive(); }
        /// Whether the target and every owner are still there.
        bool Alive() const;
        float Eased(float t) const;
        float Progress(double loop, float t) const;
        void Advance();
        void Complete();
        virtual void Apply(float progress) = 0;

        Handle<Object> target;
        /// Those besides the target that it ends with; usually none or one.
        std::vector<Handle<Object>> owners;
        std::function<void()> onComplete;
        Curve curve;
        double elapsed = 0;
        float duration = 0;
        float delay = 0;
        int loops = 1;
        LoopType loopType = LoopType::Restart;
        Ease ease = DefaultEase;
        TimeMode mode = TimeMode::Game;
        bool ended = false;
    };

    template <class Step>
    struct Applying final : State {
        explicit Applying(Step step) : step(std::move(step)) {}

        void Apply(float progress) override { step(progress); }

        Step step;
    };

    struct Player;

    static void CheckTarget(Handle<Object> target);
    static Tween Begin(std::shared_ptr<State> state, Handle<Object> target, float seconds);

    std::shared_ptr<State> _state;
};

} // namespace Engine
