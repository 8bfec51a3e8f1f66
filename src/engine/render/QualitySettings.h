#pragma once

#include "engine/content/Asset.h"

#include <vector>

namespace Engine {

/// How much the device spends on a picture.
struct QualityLevel {
    std::string name;
    /// Samples a pixel; 0 or 1 for no smoothing of edges.
    int antiAliasing = 0;
    /// Lit surfaces get highlights, which cost work for every pixel.
    bool highlights = true;
    /// Shrunken textures blend two mipmaps instead of reading one.
    bool blendMipmaps = false;

    void Fields(auto& field) {
        field("name", name);
        field("antiAliasing", antiAliasing);
        field("highlights", highlights);
        field("blendMipmaps", blendMipmaps);
    }
};

/// The named quality configurations of "configs/engine/Quality.json", and which of them is in force.
class QualitySettings : public Asset {
    ENGINE_TYPE(QualitySettings);

public:
    static QualitySettings& Current();

    /// From the cheapest up; a level is an index into them.
    std::vector<std::string> Names() const;
    int Level() const { return _level; }
    /// Throws `std::out_of_range` for a level that there is not.
    void SetLevel(int level);
    const QualityLevel& Active() const { return _levels[static_cast<std::size_t>(_level)]; }

private:
    void Validate() override;

    std::vector<QualityLevel> _levels;
    int _level = 0;
};

} // namespace Engine
