/*
 * Keeps the enabled instances in the order of enabling, in a list shared through RunState, and
 * picks the lighting of the last.
 */
#include "engine/render/SceneLighting.h"

#include "engine/content/Describe.h"
#include "engine/core/RunState.h"
#include "engine/render/Lighting.h"

namespace Engine {

namespace {

struct EnabledLightings {
    std::vector<Handle<SceneLighting>> list;
};

} // namespace

ENGINE_DESCRIBE(SceneLighting, Behaviour, "Engine.SceneLighting") {
    type.Field("lighting", &SceneLighting::_lighting);
}

Handle<Lighting> SceneLighting::Chosen() {
    const std::vector<Handle<SceneLighting>>& enabled = RunState<EnabledLightings>().list;
    return enabled.empty() ? nullptr : enabled.back()->_lighting;
}

void SceneLighting::WhenEnabled() {
    RunState<EnabledLightings>().list.emplace_back(this);
}

void SceneLighting::WhenDisabled() {
    // Removes the instance wherever it stands: with A and then B enabled, disabling B brings A
    // back, and disabling A leaves B chosen.
    std::erase(RunState<EnabledLightings>().list, Handle(this));
}

} // namespace Engine
