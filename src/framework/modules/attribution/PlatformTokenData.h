#pragma once

#include <cstdint>
#include <string>

namespace Tarnwick::Common::Modules::Attribution {

/// The tokens of one platform's attribution account. They ship empty, and come from the scene.
struct PlatformTokenData {
    std::string AppToken;
    std::string InAppToken;
    std::int64_t SecretId = 0;
    std::int64_t Info1 = 0;
    std::int64_t Info2 = 0;
    std::int64_t Info3 = 0;
    std::int64_t Info4 = 0;

    void Fields(auto& field) {
        field("AppToken", AppToken);
        field("InAppToken", InAppToken);
        field("SecretId", SecretId);
        field("Info1", Info1);
        field("Info2", Info2);
        field("Info3", Info3);
        field("Info4", Info4);
    }
};

} // namespace Tarnwick::Common::Modules::Attribution
