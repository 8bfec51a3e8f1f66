/*
 * Builds a track from a content node and samples it at a given time. The constructor settles the
 * property first, because `ReadKey` needs its kind to decode the values, and then reads the keys
 * in order. Values are packed into a `Vec4`, so that `Evaluate` can blend them without knowing
 * their type.
 */
#include "engine/animation/Track.h"

#include "engine/content/Codec.h"
#include "engine/scene/Transform.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {

namespace {

template <class T>
Vec4 ReadPacked(const ContentNode& node) {
    return PropertyValue<T>::Pack(ReadValue<T>(node));
}

Vec4 ReadKeyValue(const ContentNode& node, PropertyKind kind) {
    switch (kind) {
    case PropertyKind::Switch: return ReadPacked<bool>(node);
    case PropertyKind::Number: return ReadPacked<float>(node);
    case PropertyKind::Vector2: return ReadPacked<Vec2>(node);
    case PropertyKind::Color: return ReadPacked<Color>(node);
    default: return ReadPacked<Vec3>(node);
    }
}

} // namespace

Track::Track(std::string_view address, const ContentNode& keys) {
    const std::string name = _target.Parse(keys, address);
    if (!_target.type) {
        // A property of the object itself wins over one of the same name in its transform.
        _target.type = TypeOf<SceneObject>().FindProperty(name) ? &TypeOf<SceneObject>() : &TypeOf<Transform>();
    }
    _property = _target.type->FindProperty(name);
    if (!_property) {
        keys.Fail(fmt::format("{} has no property \"{}\"", _target.type->FullName(), name));
    }
    for (const ContentNode& key : keys.Elements()) {
        ReadKey(key);
    }
    if (_keys.empty()) {
        keys.FailExpecting("at least one key");
    }
}

Vec4 Track::Evaluate(float time, Ease ease) const {
    // Finds the first key later than `time`, so a time that hits a key exactly starts from that
    // key.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) {
        return next->value;
    }
    const Key& from = *std::prev(next);
    if (next == _keys.end() || _property->kind == PropertyKind::Switch) {
        return from.value;
    }
    // With keys at 1 and 3, a time of 1.5 gives 0.25. `ReadKey` refuses equal times, which keeps
    // the divisor from being zero.
    const float progress = (time - from.time) / (next->time - from.time);
    // The ease comes from the key being approached, not the one being left.
    return Math::LerpUnclamped(from.value, next->value, Engine::Evaluate(next->ease.value_or(ease), progress));
}

void Track::ReadKey(const ContentNode& node) {
    const std::vector<ContentNode> parts = node.Elements();
    if (parts.size() != 2 && parts.size() != 3) {
        node.FailExpecting("a key like [time, value] or [time, value, ease]");
    }
    Key key{.time = ReadValue<float>(parts[0]), .value = ReadKeyValue(parts[1], _property->kind)};
    if (parts.size() == 3) {
        key.ease = ReadValue<Ease>(parts[2]);
    }
    // `EndTime` reads the last key, hence the test for an empty list before it.
    if (!_keys.empty() && key.time <= EndTime()) {
        node.FailExpecting("a key later than the one before");
    }
    _keys.push_back(key);
}

} // namespace Engine
