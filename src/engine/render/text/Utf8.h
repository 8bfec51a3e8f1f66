#pragma once

#include <string>
#include <string_view>

namespace Engine::Utf8 {

inline constexpr char32_t Replacement = U'\uFFFD';

/// Each malformed sequence becomes one `Replacement`.
std::u32string Decode(std::string_view text);

} // namespace Engine::Utf8
