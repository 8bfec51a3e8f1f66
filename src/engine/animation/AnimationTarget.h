#pragma once

#include "engine/core/Handle.h"

#include <string>

namespace Engine {

class ContentNode;
class SceneObject;

/// An object or component that a clip works on, as seen from the object that plays the clip.
struct AnimationTarget {
    /// Splits "<object path>:[<Type>.]<member>" and gives the member's name. Without a type, `type` stays null.
    std::string Parse(const ContentNode& place, std::string_view text);

    /// Logs an error and gives an empty handle when there is no such thing.
    Handle<Object> Find(SceneObject& player) const;
    /// The same without the error.
    Handle<Object> Lookup(SceneObject& player) const;

    bool operator==(const AnimationTarget&) const = default;

    std::string path;
    const TypeInfo* type = nullptr;
};

} // namespace Engine
