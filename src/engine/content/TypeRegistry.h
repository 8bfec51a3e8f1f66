#pragma once

#include "engine/content/TypeInfo.h"

namespace Engine {

enum class LoadPhase { BeforeFirstScene, AfterFirstScene };

/// The types that content files may name, and the load hooks, as the layers' `RegisterTypes` functions list them.
class TypeRegistry {
public:
    static TypeRegistry& Current();

    /// A type that is listed again keeps its first place.
    void Add(const TypeInfo& type);

    template <Described... Types>
    void Add() {
        (Add(TypeOf<Types>()), ...);
    }

    /// In the order of registration.
    const std::vector<const TypeInfo*>& Types() const { return _types; }

    /// The type with that full name, or else every type with that short name.
    std::vector<const TypeInfo*> Find(std::string_view name) const;

    void AddLoadHook(LoadPhase phase, std::function<void()> hook);
    void RunLoadHooks(LoadPhase phase) const;

private:
    std::vector<const TypeInfo*> _types;
    std::vector<std::pair<LoadPhase, std::function<void()>>> _loadHooks;
};

} // namespace Engine
