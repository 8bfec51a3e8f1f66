#pragma once

#include <cstdint>

namespace Engine {

/// Keeps one of SDL's subsystems running for as long as it lives.
class SdlSubsystem {
public:
    /// `flag` is an SDL_INIT_… value. When the subsystem does not start, `SDL_GetError` says why.
    explicit SdlSubsystem(std::uint32_t flag);
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    ~SdlSubsystem();

    bool Started() const { return _started; }

private:
    std::uint32_t _flag;
    bool _started;
};

} // namespace Engine
