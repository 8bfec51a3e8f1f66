#pragma once

#include "engine/core/Handle.h"

#include <string>

namespace Engine {

/// Data that objects share: a configuration, a material, a sprite. It lives until it is destroyed or the run ends.
class Asset : public Object {
    ENGINE_TYPE(Asset);

public:
    /// The file's name without its ending; a copy adds "(Clone)".
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

protected:
    /// For assets that are not JSON: takes the file's bytes, or throws `ContentError`.
    virtual void Decode(const std::string& bytes);

private:
    friend class ObjectReader;

    void Demolish() final;

    std::string _name;
};

namespace Assets {

Handle<Asset> Create(const TypeInfo& type, std::string name);

/// A new asset with default values. Its maker destroys it when it is done with it.
template <Described T>
Handle<T> Create(std::string name = {}) {
    return Handle<T>::Unchecked(Create(T::StaticType(), std::move(name)).Id());
}

Handle<Asset> Copy(Asset& original);

/// A new asset with the original's authored fields. Its maker destroys it when it is done with it.
template <std::derived_from<Asset> T>
Handle<T> Copy(Handle<T> original) {
    return Handle<T>::Unchecked(Copy(*original).Id());
}

/// For the end of the run: the newest first.
void DestroyAll();

} // namespace Assets

} // namespace Engine
