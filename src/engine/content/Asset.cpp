/*
 * Owns the assets of a run in one store, while the rest of the program refers to them by handle.
 * `Create` puts an asset in, `Copy` creates one and fills its fields, and `Demolish` takes it out
 * again.
 */
#include "engine/content/Asset.h"

#include "engine/content/Describe.h"
#include "engine/core/Lifetime.h"
#include "engine/core/RunState.h"

namespace Engine {

namespace {

struct AssetStore {
    OrderedMap<Handle<Asset>, std::unique_ptr<Object>> assets;
};

} // namespace

ENGINE_DESCRIBE(Asset, Object, "Engine.Asset") {
    type.Abstract();
}

void Asset::Decode(const std::string&) {
    throw ContentError("expected a .json file for a " + std::string(Type().Name()));
}

void Asset::Demolish() {
    Retire();
    auto& assets = RunState<AssetStore>().assets;
    // Ownership moves on before the entry is removed; otherwise the removal would delete the
    // object while its own method is running.
    Lifetime::Current().Bury(std::move(assets.At(this)));
    assets.Remove(this);
}

Handle<Asset> Assets::Create(const TypeInfo& type, std::string name) {
    std::unique_ptr<Object> object = type.Create();
    const Handle asset(dynamic_cast<Asset&>(*object));
    asset->SetName(std::move(name));
    RunState<AssetStore>().assets.Add(asset, std::move(object));
    return asset;
}

Handle<Asset> Assets::Copy(Asset& original) {
    const Handle<Asset> copy = Create(original.Type(), original.Name() + "(Clone)");
    CopyMap copies;
    copies.Add(original, *copy);
    copies.CopyFields();
    return copy;
}

void Assets::DestroyAll() {
    // The handles are gathered first because destroying an asset removes its entry from the store.
    std::vector<Handle<Asset>> assets;
    for (const auto& entry : RunState<AssetStore>().assets) {
        assets.push_back(entry.first);
    }
    std::for_each(assets.rbegin(), assets.rend(), DestroyImmediate);
}

} // namespace Engine
