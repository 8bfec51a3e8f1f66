/*
 * Applies one clip, blending each track over the property's present value by the state's weight:
 * from 10 towards 20, a weight of 0.25 gives 12.5.
 */
#include "engine/animation/ClipState.h"

#include <utility>

namespace Engine {

void ClipState::Sample(SceneObject& player) {
    const std::vector<Track>& tracks = _clip->Tracks();
    if (_properties.empty()) {
        for (const Track& track : tracks) {
            _properties.emplace_back(track, player);
        }
    }
    const float time = _clip->TimeAt(_elapsed);
    for (std::size_t i = 0; i < tracks.size() && _weight > 0; ++i) {
        _properties[i].SetBetween(_properties[i].Get(), _clip->Evaluate(tracks[i], time), _weight);
    }
}

void ClipState::Advance(SceneObject& player, float seconds) {
    const double to = _elapsed + seconds;
    const double from = std::exchange(_elapsed, to);
    // Time and switch are updated before the events are raised, so an event that plays this clip
    // again is not overwritten. The frame that passes the end is still applied.
    _enabled = _clip->Loops() || to <= Length();
    Sample(player);
    _clip->RaiseEvents(player, from, to);
}

} // namespace Engine
