#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

/// Gives an enumeration its names, for content files and log lines. It stands after the enumeration, at namespace
/// scope: `ENGINE_ENUM(BonusType, ReloadSpeed, Turrel, Addition, Multi)`.
#define ENGINE_ENUM(Enum, ...)                                                                                         \
    [[maybe_unused]] constexpr auto DescribeEnum(Enum) {                                                               \
        using enum Enum;                                                                                               \
        return ::Engine::Detail::NameEnumValues(std::array{__VA_ARGS__}, #__VA_ARGS__);                                \
    }

namespace Engine {

template <class E>
struct EnumEntry {
    std::string_view name;
    E value;
};

namespace Detail {

template <class E, std::size_t Count>
constexpr std::array<EnumEntry<E>, Count> NameEnumValues(const std::array<E, Count>& values, std::string_view names) {
    std::array<EnumEntry<E>, Count> entries{};
    for (std::size_t i = 0; i < Count; ++i) {
        names.remove_prefix(names.find_first_not_of(", "));
        entries[i] = {names.substr(0, names.find_first_of(", ")), values[i]};
        names.remove_prefix(entries[i].name.size());
    }
    return entries;
}

} // namespace Detail

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { DescribeEnum(value); };

/// The names and values, in the order in which `ENGINE_ENUM` lists them.
template <NamedEnum E>
inline constexpr auto EnumEntries = DescribeEnum(E{});

/// The value's name, or its number when it has none.
template <NamedEnum E>
std::string EnumName(E value) {
    for (const auto& entry : EnumEntries<E>) {
        if (entry.value == value) {
            return std::string(entry.name);
        }
    }
    return std::to_string(static_cast<long long>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const auto& entry : EnumEntries<E>) {
        if (entry.name == name) {
            return entry.value;
        }
    }
    return std::nullopt;
}

} // namespace Engine
