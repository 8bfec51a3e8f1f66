#pragma once

#include "engine/content/Asset.h"

#include <string_view>
#include <vector>

namespace Engine {

class ContentNode;
template <class T>
struct Codec;

/// The names of the layers, in "configs/engine/Layers.json". A layer's index is its place in the list.
class LayerSettings : public Asset {
    ENGINE_TYPE(LayerSettings);

public:
    std::vector<std::string> names;

private:
    void Validate() override;
};

namespace Layers {

inline constexpr int Count = 32;

/// Throws `ContentError` for an unknown name.
int Index(std::string_view name);

} // namespace Layers

/// A set of layers, authored as a list of their names.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0U}; }
    static constexpr LayerMask Of(int layer) { return {1U << layer}; }

    constexpr bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }
    bool operator==(const LayerMask&) const = default;
};

template <>
struct Codec<LayerMask> {
    static void Read(const ContentNode& node, LayerMask& mask);
};

} // namespace Engine
