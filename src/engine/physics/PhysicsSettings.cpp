/*
 * Loads the physics settings once per run and turns their named collision lists into a matrix of
 * layer masks.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/content/Content.h"
#include "engine/content/Describe.h"
#include "engine/core/RunState.h"

namespace Engine {

namespace {

// Gives the handle a type of its own for `RunState`, so the asset is loaded on first use and let
// go when the run ends.
struct LoadedSettings {
    Handle<PhysicsSettings> settings = Content::Load<PhysicsSettings>("configs/engine/Physics.json");
};

} // namespace

ENGINE_DESCRIBE(PhysicsSettings, Asset, "Engine.PhysicsSettings") {
    type.Field("gravity", &PhysicsSettings::_gravity);
    type.Field("collisions", &PhysicsSettings::_collisions);
}

const PhysicsSettings& PhysicsSettings::Current() {
    return *RunState<LoadedSettings>().settings;
}

void PhysicsSettings::FieldsAssigned() {
    // Starts from nothing, as the loop only adds bits and would keep old pairs.
    _matrix = {};
    for (const auto& [name, others] : _collisions) {
        const int layer = Layers::Index(name);
        for (int other = 0; other < Layers::Count; ++other) {
            if (others.Contains(other)) {
                // Sets both directions, which keeps the matrix symmetric: if layer 2 lists layer
                // 5, row 2 gets bit 5 and row 5 gets bit 2.
                _matrix[static_cast<std::size_t>(layer)].bits |= LayerMask::Of(other).bits;
                _matrix[static_cast<std::size_t>(other)].bits |= LayerMask::Of(layer).bits;
            }
        }
    }
}

} // namespace Engine
