#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// A name that compares as one number. It only views its text. For every frame's use, make it once:
/// `constexpr HashedName IsRunning = "IsRunning";`.
class HashedName {
public:
    constexpr HashedName() = default;
    constexpr HashedName(const char* text) : HashedName(std::string_view(text)) {}
    HashedName(const std::string& text) : HashedName(std::string_view(text)) {}

    constexpr HashedName(std::string_view text) : _text(text) {
        for (const char letter : text) {
            _hash = (_hash ^ static_cast<unsigned char>(letter)) * FnvPrime;
        }
    }

    constexpr std::string_view Text() const { return _text; }
    constexpr bool operator==(const HashedName& other) const { return _hash == other._hash; }

private:
    static constexpr std::uint64_t FnvOffsetBasis = 0xCBF29CE484222325;
    static constexpr std::uint64_t FnvPrime = 0x100000001B3;

    std::string_view _text;
    std::uint64_t _hash = FnvOffsetBasis;
};

} // namespace Engine
