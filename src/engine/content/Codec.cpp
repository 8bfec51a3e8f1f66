/*
 * Turns authored rotations, colours and curves into engine values, failing at the node whose text
 * or numbers do not fit.
 */
#include "engine/content/Codec.h"

#include <charconv>

namespace Engine {

void Codec<Quat>::Read(const ContentNode& node, Quat& value) {
    const std::vector<float> angles = node.AsNumbers(3, 3);
    value = Math::FromEuler({angles[0], angles[1], angles[2]});
}

void Codec<Color>::Read(const ContentNode& node, Color& value) {
    constexpr std::string_view Opaque = "#RRGGBB";
    constexpr std::string_view WithAlpha = "#RRGGBBAA";
    std::string text = node.IsString() ? node.AsString() : "";
    if (text.size() == Opaque.size()) {
        // Without an alpha the colour is opaque. `end` is taken only after this, because appending
        // can move the text. "#FF8000" becomes "#FF8000FF", so red is 255 / 255 = 1 and green 128
        // / 255, about 0.5.
        text += "FF";
    }
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so the pointer must have reached
    // the end.
    if (text.size() != WithAlpha.size() || text[0] != '#' || std::from_chars(&text[1], end, bits, 16).ptr != end) {
        node.FailExpecting(R"(a colour like "#RRGGBB" or "#RRGGBBAA")");
    }
    const auto channel = [bits](int shift) { return static_cast<float>((bits >> shift) & 0xFF) / 255; };
    value = {channel(24), channel(16), channel(8), channel(0)};
}

void Codec<Curve>::Read(const ContentNode& node, Curve& value) {
    std::vector<Curve::Key> keys;
    for (const ContentNode& element : node.Elements()) {
        const std::vector<float> numbers = element.AsNumbers(2, 4);
        if (!keys.empty() && numbers[0] <= keys.back().time) {
            element.FailExpecting("a key later than the one before");
        }
        Curve::Key& key = keys.emplace_back(Curve::Key{.time = numbers[0], .value = numbers[1]});
        if (numbers.size() > 2) {
            key.inSlope = numbers[2];
            // With three numbers `back()` is the third, so one slope serves both sides: [0, 1, 2]
            // gives 2 and 2.
            key.outSlope = numbers.back();
        }
    }
    value = Curve(std::move(keys));
}

} // namespace Engine
