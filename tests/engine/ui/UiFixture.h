#pragma once

#include "engine/ui/RectTransform.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

namespace Testing {

/// A root canvas named "Canvas" at one pixel a unit, with the children that the JSON lists.
inline Engine::Handle<Engine::SceneObject> SpawnCanvas(Harness& engine, std::string_view children) {
    const Engine::Handle<Engine::SceneObject> canvas = engine.Spawn(fmt::format(
        R"({{"components": {{"RectTransform": {{}}, "Canvas": {{}}, "UiRaycaster": {{}}}}, "children": [{}]}})",
        children));
    canvas->SetName("Canvas");
    return canvas;
}

template <class T = Engine::RectTransform>
Engine::Handle<T> OnCanvas(const std::string& path) {
    return Engine::Scene::Current().Find("Canvas/" + path)->GetComponent<T>();
}

/// x, y, width and height in screen pixels, rounded to whole ones.
inline std::array<long, 4> ScreenBox(const std::string& path) {
    const Engine::Rect box = OnCanvas(path)->WorldBounds();
    return {std::lround(box.x), std::lround(box.y), std::lround(box.width), std::lround(box.height)};
}

} // namespace Testing
