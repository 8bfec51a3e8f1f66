/*
 * Reads authored JSON values into C++ values and copies such values, choosing a `Codec` by type at
 * compile time. Reading descends from a record, list or map into its parts, each with the node of
 * its own place, so a failure names the exact spot. It writes over the value that is there: a
 * record keeps the members that the content leaves out, whereas a list is replaced. Copying goes
 * through `CopyValue`, which hands the `CopyMap` down so that handles inside lists and records are
 * re-pointed too.
 */
#pragma once

#include "engine/content/ContentNode.h"
#include "engine/content/CopyMap.h"
#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"

#include <limits>

namespace Engine {

// Declared only, since its `Codec` is a template that needs the full class just where it is used.
template <class T>
class ReactiveProperty;

/// How a value is authored. A specialisation has `Read(const ContentNode&, T&)`, and `Copy(from, to, copies)` too
/// when plain assignment is not enough. A record needs none: it lists its members, as in
/// `void Fields(auto& field) { field("volume", volume); }`, and is authored as an object.
template <class T>
struct Codec;

template <class T>
void CopyValue(const T& from, T& to, const CopyMap& copies) {
    // A type whose `Codec` has no `Copy`, such as a string or a colour, is assigned whole.
    if constexpr (requires { Codec<T>::Copy(from, to, copies); }) {
        Codec<T>::Copy(from, to, copies);
    } else {
        to = from;
    }
}

template <class T>
T ReadValue(const ContentNode& node) {
    // Value-initialised, so that members which a record's content leaves out hold their defaults.
    T value{};
    Codec<T>::Read(node, value);
    return value;
}

template <>
struct Codec<bool> {
    static void Read(const ContentNode& node, bool& value) { value = node.AsBool(); }
};

template <std::signed_integral T>
struct Codec<T> {
    static void Read(const ContentNode& node, T& value) {
        // The limits of `T` go into the check, so the cast cannot cut the value: 200 for a
        // `std::int8_t` fails instead of becoming -56.
        value = static_cast<T>(node.AsInteger(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }
};

template <std::floating_point T>
struct Codec<T> {
    static void Read(const ContentNode& node, T& value) { value = static_cast<T>(node.AsNumber()); }
};

template <>
struct Codec<std::string> {
    static void Read(const ContentNode& node, std::string& value) { value = node.AsString(); }
};

/// A list of numbers, or one number for all of them.
template <glm::length_t N>
struct Codec<glm::vec<N, float>> {
    static void Read(const ContentNode& node, glm::vec<N, float>& value) {
        // With N = 3, the number 2 gives (2, 2, 2), while a list must have exactly three entries.
        const std::vector<float> numbers =
            node.IsNumber() ? std::vector<float>(N, static_cast<float>(node.AsNumber())) : node.AsNumbers(N, N);
        for (glm::length_t i = 0; i < N; ++i) {
            value[i] = numbers[static_cast<std::size_t>(i)];
        }
    }
};

/// Euler angles.
template <>
struct Codec<Quat> {
    static void Read(const ContentNode& node, Quat& value);
};

template <>
struct Codec<Color> {
    static void Read(const ContentNode& node, Color& value);
};

template <>
struct Codec<Curve> {
    static void Read(const ContentNode& node, Curve& value);
};

template <NamedEnum E>
struct Codec<E> {
    static void Read(const ContentNode& node, E& value) { value = Parse(node, node.AsString()); }

    // Also parses the keys of enum-keyed maps, where `place` is the entry's value. `Fail` does not
    // return, so nothing needs to follow it.
    static E Parse(const ContentNode& place, const std::string& name) {
        if (const std::optional<E> value = ParseEnum<E>(name)) {
            return *value;
        }
        std::string names;
        for (const auto& entry : EnumEntries<E>) {
            names.append(names.empty() ? "" : ", ").append(entry.name);
        }
        place.Fail("unknown name \"" + name + "\"; expected one of: " + names);
    }
};

template <class T>
struct Codec<Handle<T>> {
    static void Read(const ContentNode& node, Handle<T>& value) {
        static_assert(Described<T>);
        // `AsReference` gives a `T` or an empty handle, so the type is not checked a second time.
        value = Handle<T>::Unchecked(node.AsReference(T::StaticType()).Id());
    }
    static void Copy(Handle<T> from, Handle<T>& to, const CopyMap& copies) { to = copies(from); }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(const ContentNode& node, std::vector<T>& values) {
        // Cleared first, so that an override replaces the list instead of adding to it.
        values.clear();
        for (const ContentNode& element : node.Elements()) {
            Codec<T>::Read(element, values.emplace_back());
        }
    }
    static void Copy(const std::vector<T>& from, std::vector<T>& to, const CopyMap& copies) {
        to = std::vector<T>(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) {
            CopyValue(from[i], to[i], copies);
        }
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const ContentNode& node, std::optional<T>& value) {
        if (node.IsNull()) {
            value.reset();
        } else {
            // A value that exists is read over in place, so a record in it keeps the members that
            // are not named.
            Codec<T>::Read(node, value ? *value : value.emplace());
        }
    }
    static void Copy(const std::optional<T>& from, std::optional<T>& to, const CopyMap& copies) {
        to.reset();
        if (from) {
            CopyValue(*from, to.emplace(), copies);
        }
    }
};

/// An override replaces the entries that it names and keeps the others.
template <class Key, class Value>
struct Codec<OrderedMap<Key, Value>> {
    static void Read(const ContentNode& node, OrderedMap<Key, Value>& map) {
        for (const auto& [key, member] : node.Members()) {
            if constexpr (NamedEnum<Key>) {
                // The entry's own node is passed along, so an unknown key is reported at that
                // entry and not at the map.
                Codec<Value>::Read(member, map[Codec<Key>::Parse(member, key)]);
            } else {
                Codec<Value>::Read(member, map[key]);
            }
        }
    }
    static void Copy(const OrderedMap<Key, Value>& from, OrderedMap<Key, Value>& to, const CopyMap& copies) {
        to.Clear();
        for (const auto& [key, value] : from) {
            CopyValue(value, to[key], copies);
        }
    }
};

template <class T>
struct Codec<ReactiveProperty<T>> {
    // Reads into a new `T`: unlike in a plain record field, members left out fall back to their
    // defaults, not to the current value.
    static void Read(const ContentNode& node, ReactiveProperty<T>& property) { property.SetValue(ReadValue<T>(node)); }
    static void Copy(const ReactiveProperty<T>& from, ReactiveProperty<T>& to, const CopyMap& copies) {
        T value{};
        CopyValue(from.Value(), value, copies);
        to.SetValue(std::move(value));
    }
};

namespace Detail {

struct RecordReader {
    template <class Value>
    void operator()(std::string_view name, Value& value) {
        // Noted even when the content leaves the member out, because `AllowOnly` needs the full
        // list of permitted names.
        names.push_back(name);
        if (const std::optional<ContentNode> member = node.FindMember(name)) {
            Codec<Value>::Read(*member, value);
        }
    }

    const ContentNode& node;
    std::vector<std::string_view> names;
};

} // namespace Detail

template <class T>
concept Record = requires(T& record, Detail::RecordReader& reader) { record.Fields(reader); };

template <Record T>
struct Codec<T> {
    static void Read(const ContentNode& node, T& record) {
        Detail::RecordReader reader{node};
        record.Fields(reader);
        // Has to follow `Fields`, which fills `names`. A misspelt key fails here instead of being
        // ignored.
        node.AllowOnly(reader.names);
    }

    // Copies only what `Fields` lists. Each listed member must lie inside the record itself, or
    // its offset would mean nothing in `from`.
    static void Copy(const T& from, T& to, const CopyMap& copies) {
        // Each member of `to` is paired with the one at the same offset in `from`.
        auto copy = [&]<class Value>(std::string_view, Value& member) {
            const std::ptrdiff_t offset = reinterpret_cast<std::byte*>(&member) - reinterpret_cast<std::byte*>(&to);
            CopyValue(*reinterpret_cast<const Value*>(reinterpret_cast<const std::byte*>(&from) + offset), member,
                      copies);
        };
        to.Fields(copy);
    }
};

} // namespace Engine
