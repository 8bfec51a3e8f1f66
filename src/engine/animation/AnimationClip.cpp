/*
 * Reads animation clips from content and, during playback, maps elapsed time into the clip and
 * calls its timed events. The codecs resolve types and methods while loading, so playback only has
 * to follow each event's path from the playing object. The length is the authored one or else the
 * moment of the last key or event. Spans of playback are half-open, so two that adjoin do not
 * repeat an event.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/content/Describe.h"
#include "engine/scene/SceneObject.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Engine {

/// Over a base clip, a track replaces the one for the same property and keeps the others.
template <>
struct Codec<std::vector<Track>> {
    static void Read(const ContentNode& node, std::vector<Track>& tracks) {
        for (const auto& [address, keys] : node.Members()) {
            Track track(address, keys);
            // The new track goes to the end of the list, and of two entries for one property the
            // later wins.
            std::erase_if(tracks, [&](const Track& other) { return other.DrivesSameAs(track); });
            tracks.push_back(std::move(track));
        }
    }
};

template <>
struct Codec<ClipEvent> {
    static void Read(const ContentNode& node, ClipEvent& event) {
        constexpr std::string_view Form = R"(an event like [time, "<object path>:<Type>.<Method>"])";
        const std::vector<ContentNode> parts = node.Elements();
        if (parts.size() != 2) {
            node.FailExpecting(Form);
        }
        event.time = ReadValue<float>(parts[0]);
        const std::string name = event.target.Parse(node, parts[1].AsString());
        // Parse leaves the type null when the text names none, and FindMethod below needs one.
        if (!event.target.type || event.time < 0) {
            node.FailExpecting(Form);
        }
        event.method = event.target.type->FindMethod(name);
        if (!event.method) {
            node.Fail(fmt::format("{} has no method \"{}\"", event.target.type->FullName(), name));
        }
    }
};

ENGINE_DESCRIBE(AnimationClip, Asset, "Engine.AnimationClip") {
    type.Field("name", &AnimationClip::_authoredName);
    type.Field("length", &AnimationClip::_authoredLength);
    type.Field("loop", &AnimationClip::_loop);
    type.Field("ease", &AnimationClip::_ease);
    type.Field("tracks", &AnimationClip::_tracks);
    type.Field("events", &AnimationClip::_events);
}

float AnimationClip::TimeAt(double elapsed) const {
    // At exactly the length, the end of the clip shows and not its start: with a length of 2, 2
    // stays 2 and 5 becomes 1. Without a loop the time runs on past the end.
    return static_cast<float>(_loop && elapsed > _length ? std::fmod(elapsed, _length) : elapsed);
}

void AnimationClip::RaiseEvents(SceneObject& player, double from, double to) const {
    if (_events.empty()) {
        return;
    }
    if (!_loop) {
        RaiseEventsOfOnePass(player, from, to);
        return;
    }
    // An event at the very end of a pass is due with the beginning of the next.
    const int firstPass = std::max(0, static_cast<int>(from / _length) - 1);
    // With a length of 2 and a span from 4 to 4.1, the walk starts at pass 1, whose span of 2 to
    // 2.1 holds an event at 2. Pass 2 then holds an event at 0.
    for (int pass = firstPass; pass <= static_cast<int>(to / _length); ++pass) {
        const double start = static_cast<double>(_length) * pass;
        RaiseEventsOfOnePass(player, from - start, to - start);
    }
}

void AnimationClip::Validate() {
    const float length = _authoredLength.value_or(LastMoment());
    if (length < LastMoment()) {
        throw ContentError("the clip ends before its last key or event");
    }
    // TimeAt and RaiseEvents divide by the length of a looping clip.
    if (_loop && length <= 0) {
        throw ContentError("a clip that loops needs a length");
    }
    // RaiseEventsOfOnePass calls in list order, so sorting puts the calls in order of time. Events
    // of the same moment keep their authored order.
    std::ranges::stable_sort(_events, {}, &ClipEvent::time);
}

void AnimationClip::FieldsAssigned() {
    _length = _authoredLength.value_or(LastMoment());
    if (!_authoredName.empty()) {
        SetName(_authoredName);
    }
}

float AnimationClip::LastMoment() const {
    float last = 0;
    for (const Track& track : _tracks) {
        last = std::max(last, track.EndTime());
    }
    for (const ClipEvent& event : _events) {
        last = std::max(last, event.time);
    }
    return last;
}

void AnimationClip::RaiseEventsOfOnePass(SceneObject& player, double from, double to) const {
    // An event's method may destroy the player, so the handle is asked again before each event.
    const Handle alive(player);
    for (const ClipEvent& event : _events) {
        if (alive && event.time >= from && event.time < to) {
            if (const Handle<Object> target = event.target.Find(player)) {
                event.method->call(*target);
            }
        }
    }
}

} // namespace Engine
