/*
 * Finds content files in a list of folders and keeps what was read, so that later requests for a
 * path share one object. Templates and assets both pass through `ReadOnce`, which also stops files
 * that refer to each other in a circle. The folders, the loaded objects and the stack of open
 * files sit together in one `Library`.
 */
#include "engine/content/Content.h"

#include "engine/content/ObjectReader.h"
#include "engine/content/TreeReader.h"
#include "engine/core/RunState.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <unordered_map>

namespace Engine::Content {

namespace {

struct Library {
    std::vector<std::filesystem::path> folders;
    std::unordered_map<std::string, Handle<Object>> loaded;
    /// The files that are being read, the outermost first.
    std::vector<std::string> open;
};

std::optional<std::filesystem::path> Locate(const std::string& path) {
    for (const std::filesystem::path& folder : RunState<Library>().folders) {
        // An error, such as a folder that cannot be opened, counts as not found, and the search
        // goes on.
        std::error_code ignored;
        if (std::filesystem::is_regular_file(folder / path, ignored)) {
            return folder / path;
        }
    }
    return std::nullopt;
}

template <class Read>
Handle<Object> ReadOnce(const std::string& path, const TypeInfo& wanted, Read read) {
    Library& library = RunState<Library>();
    // The look-up creates an empty entry. A read that throws leaves it empty, so the next request
    // tries again.
    if (!library.loaded[path]) {
        // If a.json needs b.json and b.json needs a.json, `open` is [a.json, b.json] and the
        // message ends in "a.json > b.json > a.json".
        if (std::ranges::find(library.open, path) != library.open.end()) {
            throw ContentError(fmt::format("{} contains itself: {} > {}", path, fmt::join(library.open, " > "), path));
        }
        library.open.push_back(path);
        // Serves as a scope guard: the path is popped also when `read` throws, or a later request
        // would be taken for a circle.
        const std::unique_ptr<Library, void (*)(Library*)> close(&library, [](Library* l) { l->open.pop_back(); });
        library.loaded[path] = read();
    }
    const Handle<Object> object = library.loaded[path];
    // Checked for objects loaded earlier too, since the first request may have wanted another
    // type.
    if (!object->Type().IsA(wanted)) {
        throw ContentError(fmt::format("{} holds a {}, expected a {}", path, object->Type().Name(), wanted.Name()));
    }
    return object;
}

} // namespace

void SetFolders(std::vector<std::filesystem::path> folders) {
    RunState<Library>().folders = std::move(folders);
}

bool Exists(const std::string& path) {
    return Locate(path).has_value();
}

std::string ReadFile(const std::string& path) {
    const std::optional<std::filesystem::path> location = Locate(path);
    if (!location) {
        throw ContentError(fmt::format("there is no content file \"{}\"", path));
    }
    const std::ifstream file(*location, std::ios::binary);
    if (!file) {
        throw ContentError(fmt::format("the content file \"{}\" cannot be read", path));
    }
    return (std::ostringstream() << file.rdbuf()).str();
}

Handle<SceneObject> LoadTemplate(const std::string& path) {
    return ReadOnce(path, TypeOf<SceneObject>(), [&] { return TreeReader::ReadTemplate(path); }).As<SceneObject>();
}

Handle<Asset> Load(const std::string& path, const TypeInfo& wanted) {
    return ReadOnce(path, wanted, [&] { return ObjectReader::ReadAssetFile(path, wanted); }).As<Asset>();
}

} // namespace Engine::Content
