#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Game {

inline constexpr const char* FirstScene = "Loading";

/// Every layer's types and load hooks.
void RegisterTypes(Engine::TypeRegistry& types);

} // namespace Game
