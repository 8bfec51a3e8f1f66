/*
 * Declares the function that adds the engine's types to a registry.
 */
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterTypes(TypeRegistry& types);

} // namespace Engine
