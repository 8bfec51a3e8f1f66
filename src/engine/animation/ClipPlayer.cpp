/*
 * Keeps one state for each authored clip and plays them by name, several at once if asked. Play
 * and Stop only switch states on and off; Advance and Sample then work through the enabled ones in
 * authored order. Where two drive the same property, the later is blended over the earlier.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/content/Describe.h"

#include <algorithm>

namespace Engine {

ENGINE_DESCRIBE(ClipPlayer, AnimationDriver, "Engine.ClipPlayer") {
    type.Field("clips", &ClipPlayer::_clips);
    type.Field("autoPlay", &ClipPlayer::_autoPlay);
}

std::shared_ptr<ClipState> ClipPlayer::FindState(std::string_view clipName) const {
    const auto found = std::ranges::find(_states, clipName, &ClipState::Name);
    return found == _states.end() ? nullptr : *found;
}

bool ClipPlayer::Play(std::string_view clipName, PlayMode mode) {
    const std::shared_ptr<ClipState> state = FindState(clipName);
    if (!state) {
        return false;
    }
    // Must be asked before Stop, which would make a clip that is already playing look stopped and
    // restart it.
    if (!state->Enabled()) {
        state->SetNormalizedTime(0);
    }
    if (mode == PlayMode::StopOthers) {
        Stop();
    }
    state->SetWeight(1);
    state->SetEnabled(true);
    return true;
}

bool ClipPlayer::IsPlaying(std::string_view clipName) const {
    const std::shared_ptr<ClipState> state = FindState(clipName);
    return state && state->Enabled();
}

void ClipPlayer::Stop() {
    for (const std::shared_ptr<ClipState>& state : _states) {
        // Time and weight stay as they are; it is Play that rewinds.
        state->SetEnabled(false);
    }
}

void ClipPlayer::Sample() {
    for (const std::shared_ptr<ClipState>& state : _states) {
        if (state->Enabled()) {
            state->Sample(Owner());
        }
    }
}

void ClipPlayer::Validate() {
    // ClipState uses its clip without checking for null.
    if (std::ranges::any_of(_clips, std::logical_not())) {
        throw ContentError("expected a clip in every place of \"clips\"");
    }
}

void ClipPlayer::FieldsAssigned() {
    // States handed out earlier live on with their holders, but this player no longer advances
    // them.
    _states.clear();
    for (const Handle<AnimationClip> clip : _clips) {
        _states.push_back(std::make_shared<ClipState>(clip));
    }
}

void ClipPlayer::WhenEnabled() {
    AnimationDriver::WhenEnabled();
    if (_autoPlay && !_states.empty()) {
        Play(_states.front()->Name());
    }
}

void ClipPlayer::WhenDisabled() {
    AnimationDriver::WhenDisabled();
    Stop();
}

void ClipPlayer::Advance(float seconds) {
    for (const std::shared_ptr<ClipState>& state : _states) {
        // Asked at each state's turn: if an event starts a clip further down the list, that clip
        // advances in this same frame.
        if (state->Enabled()) {
            state->Advance(Owner(), seconds);
        }
    }
}

} // namespace Engine
