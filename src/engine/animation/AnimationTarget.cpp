/*
 * Splits a written address into object path, type and member, and later follows the path from the
 * playing object to the object or component that is meant.
 */
#include "engine/animation/AnimationTarget.h"

#include "engine/content/ContentNode.h"
#include "engine/content/ObjectReader.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace Engine {

std::string AnimationTarget::Parse(const ContentNode& place, std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == text.npos) {
        place.Fail(fmt::format(R"(expected "<object path>:<Type>.<member>", found "{}")", text));
    }
    path = text.substr(0, colon);
    text.remove_prefix(colon + 1);
    // The last dot splits, since type names contain dots themselves: "Hand:Engine.Animator.speed"
    // gives the path Hand, the type Engine.Animator and the member speed.
    if (const std::size_t dot = text.rfind('.'); dot != text.npos) {
        type = &ObjectReader::FindType(place, text.substr(0, dot), TypeOf<Component>());
        text.remove_prefix(dot + 1);
    }
    return std::string(text);
}

Handle<Object> AnimationTarget::Find(SceneObject& player) const {
    const Handle<Object> found = Lookup(player);
    if (!found) {
        Log::Error("An animation of '{}' finds no {} at \"{}\"", player.Path(), type->Name(), path);
    }
    return found;
}

Handle<Object> AnimationTarget::Lookup(SceneObject& player) const {
    const Handle<SceneObject> object = player.Find(path);
    // A scene object is not one of its own components, so it is returned directly.
    if (object && type != &TypeOf<SceneObject>()) {
        return object->GetComponent(*type);
    }
    return object;
}

} // namespace Engine
