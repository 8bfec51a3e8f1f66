#pragma once

#include "engine/content/Asset.h"
#include "engine/content/ContentNode.h"

namespace Engine {

/// Reads described objects from content nodes. For the content library and the tree reader.
class ObjectReader {
public:
    /// The registered type of that name, which must be a `base`.
    static const TypeInfo& FindType(const ContentNode& place, std::string_view name, const TypeInfo& base);

    /// Sets the fields that the node names; `otherKeys` are those that the caller has dealt with.
    static void ReadFields(Object& object, const ContentNode& node, std::vector<std::string_view> otherKeys = {});
    /// Lets an object whose references are all in place validate itself and derive its state.
    static void Finish(Object& object, const ContentNode& node);

    static Handle<Asset> ReadAsset(const ContentNode& node, const TypeInfo& wanted, std::string name);
    static Handle<Asset> ReadAssetFile(const std::string& path, const TypeInfo& wanted);
};

} // namespace Engine
