/*
 * Plays a clip by posing the object step by step instead of letting the player run it. Both public
 * ways of starting find a state and meet in the private `Play`, which poses the first step.
 * `EachFrame` then counts real time down to the next step, poses it and reports progress or the
 * end through the callbacks. The state pointer doubles as the running flag: once it is null,
 * frames do nothing.
 */
#include "gui/core/animation/GentleAnimation.h"

#include "engine/content/Describe.h"
#include "engine/core/Time.h"
#include "framework/logging/VantoruLog.h"
#include "gui/core/animation/AnimationExtensions.h"

#include <cmath>

namespace Vantoru::Utils {

ENGINE_DESCRIBE(GentleAnimation, Behaviour, "Vantoru.Utils.GentleAnimation") {}

void GentleAnimation::Play(const std::string& clipName, ClipCallback onFinish) {
    // Before creation, or without a player, the state is null and `onFinish` gets no name.
    Play(_animation ? _animation->FindState(clipName) : nullptr, std::move(onFinish));
}

void GentleAnimation::PlayClipByIndex(int index, ClipCallback onFinish) {
    Play(_animation ? AnimationExtensions::GetClipByIndex(*_animation, index) : nullptr, std::move(onFinish));
}

void GentleAnimation::SetOnPercentPlayed(ClipCallback onPercentPlayed, float onPercentPlayedValue) {
    _onPercentPlayed = std::move(onPercentPlayed);
    _onPercentPlayedValue = onPercentPlayedValue;
}

void GentleAnimation::Stop() {
    _clipState = nullptr;
    _onFinish = nullptr;
    _onPercentPlayed = nullptr;
}

void GentleAnimation::Dispose() {
    Reset();
}

void GentleAnimation::WhenCreated() {
    _animation = GetComponent<ClipPlayer>();
}

void GentleAnimation::Play(std::shared_ptr<ClipState> state, ClipCallback onFinish) {
    // Returns before any field is touched, so a clip already playing goes on.
    if (!state) {
        if (onFinish) {
            onFinish(std::nullopt);
        }
        return;
    }
    _currentFrame = 0;
    _clipState = std::move(state);
    // A clip of 0.25 s gives 7.5, so 7 steps and eight poses: 0, 1/7 and so on up to 1.
    _framesCount = static_cast<int>(std::floor(_clipState->Length() / c_FpsFrameRate));
    _changeFrameDuration = c_FpsFrameRate;
    _onFinish = std::move(onFinish);
    SampleAnimFrame();
}

void GentleAnimation::EachFrame() {
    if (!_clipState || !_animation) {
        return;
    }
    _changeFrameDuration -= Time::Delta(TimeMode::Real);
    // A step is taken on the frame nearest to its time. At 60 frames a second, two frames use up
    // the 1/30 s; the half-frame margin keeps a tiny rounding remainder from costing a third.
    if (_changeFrameDuration > Time::SmoothDelta() / 2) {
        return;
    }
    ++_currentFrame;
    _changeFrameDuration = c_FpsFrameRate;
    // The end is reported one step after the last pose, so that pose is held for a full step.
    if (_currentFrame > _framesCount) {
        // State and callback are taken out before the call, so a `Play` inside the callback is not
        // wiped afterwards.
        const std::shared_ptr<ClipState> finished = std::exchange(_clipState, nullptr);
        if (const ClipCallback onFinish = std::exchange(_onFinish, nullptr)) {
            onFinish(finished->Name());
        }
        return;
    }
    SampleAnimFrame();
    // The count is at least 1 here, since a step beyond it has returned above. With 7 steps, a
    // share of 0.5 is reached at step 4 (0.57).
    const float played = static_cast<float>(_currentFrame) / static_cast<float>(_framesCount);
    if (_onPercentPlayed && _onPercentPlayedValue <= played) {
        const std::shared_ptr<ClipState> playing = _clipState;
        std::exchange(_onPercentPlayed, nullptr)(playing->Name());
    }
}

void GentleAnimation::SampleAnimFrame() {
    if (!_clipState || !_animation) {
        VantoruLog::LogWarning("Call SampleAnimFrame before initialization");
        return;
    }
    // A clip shorter than one step has no step but the first, which shows its end.
    const float time = _framesCount == 0 ? 1 : static_cast<float>(_currentFrame) / static_cast<float>(_framesCount);
    _clipState->SetNormalizedTime(time);
    _clipState->SetWeight(1);
    // Enabled just for this one sample; time and weight must be set before it.
    _clipState->SetEnabled(true);
    _animation->Sample();
    _clipState->SetEnabled(false);
}

// Keeps the player handle, which is fetched just at creation, so an object returned to the pool
// can play again.
void GentleAnimation::Reset() {
    _clipState = nullptr;
    _currentFrame = 0;
    _changeFrameDuration = 0;
    _onFinish = nullptr;
    _onPercentPlayed = nullptr;
    _onPercentPlayedValue = 0;
}

} // namespace Vantoru::Utils
