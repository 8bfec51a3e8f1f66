/*
 * Keeps the running tweens in a list and steps them once a frame. A `Tween` shares its state with
 * that list, so a setter called after the start still affects the running tween. `AdvanceAll`
 * walks the states in the order of their start; each works out its loop and progress from the
 * elapsed time and passes the result to its step. Ending only sets a flag, and the entry leaves
 * the list after the walk.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/scene/Component.h"

#include <algorithm>
#include <cmath>

namespace Engine {

bool Tween::State::Alive() const {
    return target && std::ranges::all_of(owners, [](Handle<Object> owner) { return static_cast<bool>(owner); });
}

// A curve that isn't empty wins over the easing, whichever was set last.
float Tween::State::Eased(float t) const {
    return curve.Empty() ? Evaluate(ease, t) : curve.Evaluate(t);
}

// With linear easing, loop 1 of a yoyo at 0.25 gives 0.75, and loop 2 of an incremental tween at
// 0.5 gives 2.5.
float Tween::State::Progress(double loop, float t) const {
    if (loopType == LoopType::Yoyo && std::fmod(loop, 2) == 1) {
        return Eased(1 - t);
    }
    return loopType == LoopType::Incremental ? static_cast<float>(loop) + Eased(t) : Eased(t);
}

void Tween::State::Advance() {
    elapsed += Time::Delta(mode);
    const double played = elapsed - delay;
    // No step runs during the delay, so a step that reads its first value lazily reads it
    // afterwards.
    if (played < 0) {
        return;
    }
    // The tolerance keeps rounding from costing one more frame. A duration of zero completes here
    // at once, unless the tween is endless; then the check below avoids dividing by zero.
    if (loops != Forever && played + Time::Tolerance >= static_cast<double>(duration) * loops) {
        Complete();
    } else if (duration > 0) {
        // With a duration of 2, 5 seconds played are loop 2 at 0.5.
        const double loop = std::floor(played / duration);
        Apply(Progress(loop, static_cast<float>(played / duration - loop)));
    }
}

void Tween::State::Complete() {
    // Set before any callback, so that a `Kill` from the step or the action finds the tween
    // inactive and can't complete it twice.
    ended = true;
    // The end of the last loop: a yoyo of two loops finishes on `Eased(0)`, back where it began.
    Apply(Progress(loops - 1, 1));
    // The last step may have destroyed what the completion would reach.
    if (onComplete && Alive()) {
        onComplete();
    }
}

/// The tweens in the order of their start. Ended ones leave after the frame's walk.
struct Tween::Player {
    std::vector<std::shared_ptr<State>> tweens;
};

void Tween::CheckTarget(Handle<Object> target) {
    if (!target) {
        throw ArgumentNullError("target");
    }
}

Tween Tween::Begin(std::shared_ptr<State> state, Handle<Object> target, float seconds) {
    Tween tween;
    tween._state = std::move(state);
    tween._state->target = target;
    tween._state->duration = std::max(seconds, 0.0F);
    RunState<Player>().tweens.push_back(tween._state);
    return tween;
}

Tween Tween::SetEase(Ease ease) const {
    if (IsActive()) {
        _state->ease = ease;
    }
    return *this;
}

Tween Tween::SetEase(Curve curve) const {
    if (IsActive()) {
        _state->curve = std::move(curve);
    }
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (IsActive()) {
        _state->delay = seconds;
    }
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (IsActive()) {
        // Zero counts as one run, and any negative number as endless.
        _state->loops = count < 0 ? Forever : std::max(count, 1);
        _state->loopType = type;
    }
    return *this;
}

Tween Tween::SetTimeMode(TimeMode mode) const {
    if (IsActive()) {
        _state->mode = mode;
    }
    return *this;
}

Tween Tween::OnComplete(std::function<void()> action) const {
    if (IsActive()) {
        _state->onComplete = std::move(action);
    }
    return *this;
}

Tween Tween::AddTo(Object& owner) const {
    if (IsActive()) {
        _state->owners.emplace_back(owner);
    }
    return *this;
}

bool Tween::IsActive() const {
    return _state && _state->IsActive();
}

void Tween::Kill(Completion completion) const {
    if (!IsActive()) {
        return;
    }
    State& state = *_state;
    state.ended = true;
    if (completion == Completion::Run && state.loops != Forever) {
        Log::Guard([&] { state.Complete(); }, state.target);
    }
}

void Tween::KillAll(const SceneObject& object, Completion completion) {
    const auto& tweens = RunState<Player>().tweens;
    // By index and up to the count at the start: tweens started meanwhile may move the list.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) { // NOLINT(modernize-loop-convert)
        // Its own share of the state, which stays valid if a completion action starts a tween and
        // the list moves.
        Tween tween;
        tween._state = tweens[i];
        const Handle<Component> component = tween._state->target.As<Component>();
        // A component is matched through its owner, any other target by its id.
        if (component ? &component->Owner() == &object : tween._state->target.Id() == object.Id()) {
            tween.Kill(completion);
        }
    }
}

std::size_t Tween::ActiveCount() {
    return static_cast<std::size_t>(std::ranges::count_if(RunState<Player>().tweens, &State::IsActive));
}

void Tween::AdvanceAll() {
    auto& tweens = RunState<Player>().tweens;
    // By index and up to the count at the start: tweens started meanwhile may move the list.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) { // NOLINT(modernize-loop-convert)
        // Refers to the state, not to the list's pointer, which may move. A tween started during
        // the walk gets its first step in the next frame.
        State& state = *tweens[i];
        try {
            if (state.IsActive()) {
                state.Advance();
            }
        } catch (...) {
            // A tween that throws ends alone; the rest still advance.
            state.ended = true;
            Log::Exception(std::current_exception(), state.target);
        }
    }
    std::erase_if(tweens, [](const std::shared_ptr<State>& state) { return !state->IsActive(); });
}

} // namespace Engine
