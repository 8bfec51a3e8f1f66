#include "engine/render/text/Utf8.h"

#include <array>
#include <bit>

namespace Engine::Utf8 {

namespace {

constexpr int LongestSequence = 4;
constexpr int BitsPerContinuation = 6;
/// By the length of the sequence; anything smaller has a shorter spelling.
constexpr std::array<char32_t, LongestSequence + 1> SmallestCode{0, 0, 0x80, 0x800, 0x10000};

int LeadingOnes(char byte) {
    return std::countl_one(static_cast<unsigned char>(byte));
}

bool IsCharacter(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

/// Takes one byte off the text and returns the bits that follow its leading ones.
char32_t TakePayload(std::string_view& text) {
    const char byte = text.front();
    text.remove_prefix(1);
    return static_cast<unsigned char>(byte) & (0xFFU >> LeadingOnes(byte));
}

char32_t TakeCharacter(std::string_view& text) {
    const int length = LeadingOnes(text.front());
    char32_t code = TakePayload(text);
    if (length == 0) {
        return code;
    }
    if (length == 1 || length > LongestSequence) {
        return Replacement;
    }
    for (int i = 1; i < length; ++i) {
        if (text.empty() || LeadingOnes(text.front()) != 1) {
            return Replacement;
        }
        code = code << BitsPerContinuation | TakePayload(text);
    }
    return code >= SmallestCode[static_cast<std::size_t>(length)] && IsCharacter(code) ? code : Replacement;
}

} // namespace

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        characters += TakeCharacter(text);
    }
    return characters;
}

} // namespace Engine::Utf8
