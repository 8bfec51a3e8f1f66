#pragma once

#include "engine/content/ContentNode.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Builds the objects of a template or scene file, outside the scene. All objects are made before any field is
/// read, so that a reference may point forwards.
class TreeReader {
public:
    static Handle<SceneObject> ReadTemplate(const std::string& path);
    /// The scene's top objects.
    static std::vector<Handle<SceneObject>> ReadScene(const std::string& path);

private:
    struct Description {
        Handle<Component> component;
        ContentNode fields;
    };

    explicit TreeReader(const std::string& path) : _file(path) {}
    /// Destroys what has been built unless it was taken.
    ~TreeReader();

    SceneObject& Build(const ContentNode& node, SceneObject* parent, const std::string& defaultName);
    void Apply(const ContentNode& node, SceneObject& object, bool isNew);
    void AddComponents(const ContentNode& components, SceneObject& object, bool isNew);
    std::vector<Handle<SceneObject>> Complete();

    ContentFile _file;
    std::vector<Handle<SceneObject>> _roots;
    std::vector<Description> _descriptions;
};

} // namespace Engine
