/*
 * Builds object trees from a template or scene file in two stages. Build and Apply walk the nodes,
 * make or copy the objects, set their own values and add components, while AddComponents queues
 * each component with its node in _descriptions. Complete then reads the queued fields and
 * finishes the components, when every object of the file exists. Until Complete hands them over,
 * the reader owns the top objects through _roots, and its destructor destroys them if anything
 * throws.
 */
#include "engine/content/TreeReader.h"

#include "engine/content/Codec.h"
#include "engine/content/Content.h"
#include "engine/content/ObjectReader.h"
#include "engine/core/Lifetime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace Engine {

namespace {

const TypeInfo& ComponentType(const ContentNode& fields, const std::string& name) {
    return ObjectReader::FindType(fields, name, TypeOf<Component>());
}

/// The kind of transform among the node's components.
const TypeInfo& TransformType(const ContentNode& node) {
    // The transform's kind must be known before the object is created, since AddComponents refuses
    // to add a transform later. The first entry that is a transform decides.
    if (const std::optional<ContentNode> components = node.FindMember("components")) {
        for (const auto& [name, fields] : components->Members()) {
            if (const TypeInfo& type = ComponentType(fields, name); type.IsA(TypeOf<Transform>())) {
                return type;
            }
        }
    }
    return TypeOf<Transform>();
}

void ApplyName(const ContentNode& node, SceneObject& object) {
    if (const auto name = node.FindMember("name")) {
        object.SetName(name->AsString());
    }
}

void ApplyOwnValues(const ContentNode& node, SceneObject& object) {
    ApplyName(node, object);
    if (const auto active = node.FindMember("active")) {
        object.SetActive(active->AsBool());
    }
    if (const auto layer = node.FindMember("layer")) {
        object.SetLayer(layer->Locate([&] { return Layers::Index(layer->AsString()); }));
    }
    if (const auto position = node.FindMember("position")) {
        object.GetTransform().SetLocalPosition(ReadValue<Vec3>(*position));
    }
    if (const auto rotation = node.FindMember("rotation")) {
        object.GetTransform().SetLocalRotation(ReadValue<Quat>(*rotation));
    }
    if (const auto scale = node.FindMember("scale")) {
        object.GetTransform().SetLocalScale(ReadValue<Vec3>(*scale));
    }
}

} // namespace

Handle<SceneObject> TreeReader::ReadTemplate(const std::string& path) {
    TreeReader reader(path);
    // With no parent the object becomes the single root, which front() below returns. The file's
    // stem is its default name: "props/crate.json" gives "crate".
    reader.Build(ContentNode(reader._file), nullptr, std::filesystem::path(path).stem());
    return reader.Complete().front();
}

std::vector<Handle<SceneObject>> TreeReader::ReadScene(const std::string& path) {
    TreeReader reader(path);
    const ContentNode scene(reader._file);
    scene.AllowOnly({"objects"});
    for (const ContentNode& node : scene.Member("objects").Elements()) {
        reader.Build(node, nullptr, {});
    }
    // Must stand before Complete, which reads the fields and then empties _roots.
    reader._file.sceneRoots = reader._roots;
    return reader.Complete();
}

TreeReader::~TreeReader() {
    // After a successful Complete the list is empty and nothing is destroyed. After an exception
    // it still holds each root built so far.
    std::ranges::for_each(_roots, DestroyImmediate);
}

SceneObject& TreeReader::Build(const ContentNode& node, SceneObject* parent, const std::string& defaultName) {
    Scene& scene = Scene::Current();
    const std::optional<ContentNode> placed = node.FindMember("template");
    SceneObject& object =
        placed ? scene.CopyOutside(*placed->Locate([&] { return Content::LoadTemplate(placed->AsString()); }))
               : scene.CreateOutside("Object", TransformType(node));
    if (parent) {
        object.GetTransform().SetParent(parent->GetTransform(), KeepPose::Local);
    } else {
        // Listed before its description is applied, so that a failure further down still finds the
        // object in the destructor's list.
        _roots.emplace_back(object);
    }
    if (!defaultName.empty()) {
        object.SetName(defaultName);
    }
    // A name in the file wins over the default. It is set here, although Apply sets it again,
    // because Describing is given the object before Apply runs.
    ApplyName(node, object);
    Apply(node.Describing(object), object, !placed);
    return object;
}

void TreeReader::Apply(const ContentNode& node, SceneObject& object, bool isNew) {
    node.AllowOnly({"name", "template", "active", "layer", "position", "rotation", "scale", "components", "children",
                    "overrides"});
    if (const auto components = node.FindMember("components")) {
        AddComponents(*components, object, isNew);
    }
    ApplyOwnValues(node, object);

    // Overrides come before this node's children, so their paths are looked up among the
    // template's objects and not among children that the node is about to add.
    if (const auto overrides = node.FindMember("overrides")) {
        for (const auto& [path, changes] : overrides->Members()) {
            const Handle<SceneObject> target = object.Find(path);
            // The target already exists, so it can be changed but not replaced by another
            // template.
            if (!target || changes.FindMember("template")) {
                changes.Fail("expected changes to an object of the placed template");
            }
            Apply(changes.Describing(*target), *target, false);
        }
    }
    if (const auto children = node.FindMember("children")) {
        for (const ContentNode& child : children->Elements()) {
            Build(child, &object, {});
        }
    }
}

void TreeReader::AddComponents(const ContentNode& components, SceneObject& object, bool isNew) {
    std::vector<Handle<Component>> added;
    for (const auto& [name, fields] : components.Members()) {
        const TypeInfo& type = ComponentType(fields, name);
        const bool isTransform = type.IsA(TypeOf<Transform>());
        // On a new object each entry adds a component of its own. On a copied one the entry
        // changes the component that is there, and adds one only if the type is missing. A
        // transform is looked up in both cases, because the object was created with it.
        Handle<Component> component = isNew && !isTransform ? nullptr : object.GetComponent(type);
        if (!component) {
            // A transform gets this far only if the object has none of the named kind, as when a
            // placed template was built with a different one.
            if (isTransform || type.IsAbstract() || !object.CanAddComponent(type)) {
                fields.Fail("this type cannot be added to the object");
            }
            component = added.emplace_back(object.AddComponent(type));
        }
        // Queued for existing components too; their fields are read in Complete.
        _descriptions.push_back({component, fields});
    }
    // Reset waits until all of this node's components are added, so it can find its siblings, and
    // runs before Complete, so authored fields overwrite what it sets. Components that were
    // already there are left out and keep their template's values.
    for (const Handle<Component> component : added) {
        components.Locate([&] { component->Reset(); });
    }
}

std::vector<Handle<SceneObject>> TreeReader::Complete() {
    for (const auto& [component, fields] : _descriptions) {
        ObjectReader::ReadFields(*component, fields);
    }
    // A second pass, because Validate and FieldsAssigned may look at other components, whose
    // fields must have been read by then.
    for (const auto& [component, fields] : _descriptions) {
        ObjectReader::Finish(*component, fields);
    }
    // Leaves _roots empty, which passes ownership to the caller and gives the destructor nothing
    // to destroy.
    return std::exchange(_roots, {});
}

} // namespace Engine
