#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/SceneObject.h"

#include <filesystem>

/// The authored files. Paths are relative to the content folder: "materials/Ground.json". A file is read once; what
/// is wrong with it is thrown as a `ContentError` that names the file and the place.
namespace Engine::Content {

/// Where files are looked for, the first folder first.
void SetFolders(std::vector<std::filesystem::path> folders);

bool Exists(const std::string& path);
std::string ReadFile(const std::string& path);

/// The root of a template: a tree outside the scene that gets no callbacks and is there to be copied.
Handle<SceneObject> LoadTemplate(const std::string& path);

/// A shared asset, which is a `wanted`.
Handle<Asset> Load(const std::string& path, const TypeInfo& wanted);

template <std::derived_from<Asset> T>
Handle<T> Load(const std::string& path) {
    static_assert(Described<T>);
    return Handle<T>::Unchecked(Load(path, T::StaticType()).Id());
}

} // namespace Engine::Content
