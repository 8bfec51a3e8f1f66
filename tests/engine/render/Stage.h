#pragma once

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "support/Harness.h"
#include "support/Pixels.h"

namespace Testing {

/// A screen of 100 x 100 pixels with a black background, seen along z by a camera that shows ten pixels to a unit.
class Stage : public testing::Test {
protected:
    static constexpr int Side = 100;

    /// An unlit square; `material` holds further fields of its material.
    Engine::Handle<Engine::MeshRenderer> AddSquare(Engine::Vec3 position, std::string_view color,
                                                   std::string_view material = "", float size = 4) {
        return engine
            .Spawn(fmt::format(R"({{"position": [{}, {}, {}], "scale": {}, "components": {{"MeshRenderer": {{
                "mesh": "meshes/Quad.json", "materials": [{{"shader": "shaders/Unlit.json", "color": "{}" {} {}}}]}}}}}})",
                               position.x, position.y, position.z, size, color, material.empty() ? "" : ",", material))
            ->GetComponent<Engine::MeshRenderer>();
    }

    Engine::Handle<Engine::Camera> AddCamera() {
        return engine.Spawn(R"({"position": [0, 0, -10], "components": {"Camera": {"orthographic": true}}})")
            ->GetComponent<Engine::Camera>();
    }

    /// What shows at a point of the world.
    Engine::Color32 Seen(float x = 0, float y = 0) const {
        const Engine::Vec3 pixel = camera->WorldToScreenPoint({x, y, 0});
        return engine.Capture().At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    Harness engine{{.screenSize = {Side, Side}}};
    Engine::Handle<Engine::Camera> camera = AddCamera();
};

} // namespace Testing
