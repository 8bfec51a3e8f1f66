/*
 * Turns content nodes and asset files into finished objects. A file that describes its asset in
 * JSON goes through StartingPoint, which makes or copies the asset, then ReadFields, then Finish;
 * other files are handed as raw bytes to the asset's own Decode. Both ways run inside Filled, so a
 * failed read leaves no half-filled asset behind. ReadFields and Finish are separate steps because
 * a caller with many objects can read the fields of all before finishing the first.
 */
#include "engine/content/ObjectReader.h"

#include "engine/content/Content.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Lifetime.h"

#include <fmt/format.h>

namespace Engine {

namespace {

/// Destroys the asset when `fill` throws.
template <class Fill>
Handle<Asset> Filled(Handle<Asset> asset, Fill fill) {
    try {
        fill(*asset);
    } catch (...) {
        // A handle is only a weak reference, so dropping it would leave the asset alive.
        DestroyImmediate(asset);
        throw;
    }
    return asset;
}

/// A copy of the asset under "base", or else a new one of the type under "type", or else of the wanted type.
Handle<Asset> StartingPoint(const ContentNode& node, const TypeInfo& wanted) {
    const std::optional<ContentNode> typeName = node.FindMember("type");
    const TypeInfo& type = typeName ? ObjectReader::FindType(*typeName, typeName->AsString(), wanted) : wanted;
    if (const std::optional<ContentNode> base = node.FindMember("base")) {
        return Assets::Copy(base->Locate([&] { return Content::Load(base->AsString(), type); }));
    }
    // Only a new asset needs a concrete type. With a "base", the abstract type merely limits what
    // may be loaded, and the copy brings its own type.
    if (type.IsAbstract()) {
        node.Fail(fmt::format("expected a \"type\" that names a kind of {}", type.Name()));
    }
    return Assets::Create(type, {});
}

} // namespace

const TypeInfo& ObjectReader::FindType(const ContentNode& place, std::string_view name, const TypeInfo& base) {
    const std::vector<const TypeInfo*> found = TypeRegistry::Current().Find(name);
    if (found.empty()) {
        place.Fail(fmt::format("unknown type \"{}\"", name));
    }
    // Several matches mean that the short name is shared, as "Door" would be by "Game.Door" and
    // "Editor.Door". The message names the first two.
    if (found.size() > 1) {
        place.Fail(fmt::format("\"{}\" may be {} or {}; expected the full name", name, found[0]->FullName(),
                               found[1]->FullName()));
    }
    if (!found[0]->IsA(base)) {
        place.Fail(fmt::format("expected a {}, found a {}", base.Name(), name));
    }
    return *found[0];
}

void ObjectReader::ReadFields(Object& object, const ContentNode& node, std::vector<std::string_view> otherKeys) {
    const std::vector<FieldInfo>& fields = object.Type().Fields();
    // The keys are views into names that the type itself stores, so they stay valid through the
    // check.
    for (const FieldInfo& field : fields) {
        otherKeys.emplace_back(field.name);
    }
    node.AllowOnly(otherKeys);

    // Fields are read in the type's order, bases first, whatever the order in the file. One that
    // the node leaves out keeps its default or the value copied from "base".
    for (const FieldInfo& field : fields) {
        if (const std::optional<ContentNode> value = node.FindMember(field.name)) {
            value->Locate([&] { field.read(object, *value); });
        }
    }
}

void ObjectReader::Finish(Object& object, const ContentNode& node) {
    node.Locate([&] {
        // Validate comes first: when it throws, FieldsAssigned does not run on rejected values.
        object.Validate();
        object.FieldsAssigned();
    });
}

Handle<Asset> ObjectReader::ReadAsset(const ContentNode& node, const TypeInfo& wanted, std::string name) {
    return Filled(StartingPoint(node, wanted), [&](Asset& asset) {
        // Replaces the name that a copy of "base" may have brought along.
        asset.SetName(std::move(name));
        ReadFields(asset, node, {"type", "base"});
        Finish(asset, node);
    });
}

Handle<Asset> ObjectReader::ReadAssetFile(const std::string& path, const TypeInfo& wanted) {
    std::string name = std::filesystem::path(path).stem();
    if (path.ends_with(".json")) {
        const ContentFile file(path);
        const ContentNode node(file);
        node.Member("type");
        return ReadAsset(node, wanted, std::move(name));
    }

    const std::string bytes = Content::ReadFile(path);
    // Raw bytes name no type, so the wanted type itself has to be one that can be created.
    if (wanted.IsAbstract()) {
        throw LocatedContentError(path, "", "expected a .json file");
    }
    return Filled(Assets::Create(wanted, std::move(name)), [&](Asset& asset) {
        try {
            // Decode is given only bytes and cannot tell which file they came from, so the path is
            // added to its content errors here.
            asset.Decode(bytes);
        } catch (const ContentError& error) {
            throw LocatedContentError(path, "", error.what());
        }
    });
}

} // namespace Engine
