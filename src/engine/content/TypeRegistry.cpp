/*
 * Keeps the list of types that content may name and the hooks to run around the first scene. It
 * stores bare addresses, so registered types must outlive it. Hooks of a phase run in the order
 * they were added.
 */
#include "engine/content/TypeRegistry.h"

#include "engine/core/Log.h"
#include "engine/core/RunState.h"

#include <algorithm>

namespace Engine {

TypeRegistry& TypeRegistry::Current() {
    return RunState<TypeRegistry>();
}

void TypeRegistry::Add(const TypeInfo& type) {
    if (std::ranges::find(_types, &type) == _types.end()) {
        _types.push_back(&type);
    }
}

std::vector<const TypeInfo*> TypeRegistry::Find(std::string_view name) const {
    std::vector<const TypeInfo*> found;
    for (const TypeInfo* type : _types) {
        // A full match discards short matches already gathered: a type called just "Door" wins
        // over "Game.Door" listed earlier.
        if (type->FullName() == name) {
            return {type};
        }
        if (type->Name() == name) {
            found.push_back(type);
        }
    }
    return found;
}

void TypeRegistry::AddLoadHook(LoadPhase phase, std::function<void()> hook) {
    _loadHooks.emplace_back(phase, std::move(hook));
}

void TypeRegistry::RunLoadHooks(LoadPhase phase) const {
    for (const auto& [hookPhase, hook] : _loadHooks) {
        if (hookPhase == phase) {
            Log::Guard(hook);
        }
    }
}

} // namespace Engine
