/*
 * Turns UTF-8 text into lines, and the lines into a size or into placed quads. Measure and Arrange
 * share the same clean-up, line breaking and height, so they agree on how a text falls. Widths and
 * the wrap limit are in ems until they are multiplied by the style's size. Lines are views into
 * the decoded string, which the calling function has to keep alive while it uses them.
 */
#include "engine/render/text/TextLayout.h"

#include "engine/render/text/Utf8.h"

#include <algorithm>

namespace Engine::TextLayout {

namespace {

using Line = std::u32string_view;

/// In ems; lets a text fit the width that it was measured to have, whatever the rounding.
constexpr float WrapTolerance = 1e-3F;

// The first character of a line gets none, so a pair that is split by a break is not kerned.
float KerningBefore(const Font& font, Line line, std::size_t index) {
    return index == 0 ? 0 : font.Kerning(line[index - 1], line[index]);
}

float Width(const Font& font, Line line) {
    float width = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        width += KerningBefore(font, line, i) + font.Advance(line[i]);
    }
    return width;
}

/// How many characters go on the first line; at least one.
std::size_t FittingLength(const Font& font, Line paragraph, float limit) {
    float width = 0;
    // Where the last finished word ends; 0 while there is none to break after.
    std::size_t wordEnd = 0;
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        width += KerningBefore(font, paragraph, i) + font.Advance(paragraph[i]);
        // The first character is accepted whatever its width; a length of 0 would keep Wrap from
        // ever finishing.
        if (i == 0) {
            continue;
        }
        // A space never causes a break, and a run of spaces counts from its first. If four
        // characters fit, "ab cd" breaks after "ab"; if three fit, "abcde" breaks after "abc".
        if (paragraph[i] == U' ') {
            wordEnd = paragraph[i - 1] == U' ' ? wordEnd : i;
        } else if (width > limit) {
            return wordEnd > 0 ? wordEnd : i;
        }
    }
    return paragraph.size();
}

void Wrap(const Font& font, Line paragraph, float limit, std::vector<Line>& lines) {
    // The body runs once even for an empty paragraph, so a blank line still takes up its height.
    do {
        lines.push_back(paragraph.substr(0, FittingLength(font, paragraph, limit)));
        // The spaces at a break belong to neither line. If nothing but spaces is left, the search
        // finds no position and the bound turns that into the end of the paragraph.
        paragraph.remove_prefix(std::min(paragraph.find_first_not_of(U' ', lines.back().size()), paragraph.size()));
    } while (!paragraph.empty());
}

std::vector<Line> BreakLines(const Font& font, Line text, const TextStyle& style, float wrapWidth) {
    // Without wrapping the limit is infinite, which no width exceeds.
    const float limit = style.wrap ? wrapWidth / style.size + WrapTolerance : std::numeric_limits<float>::infinity();
    std::vector<Line> lines;
    // The `<=` gives a text that ends in a line break an empty last line: "a" and a break make two
    // lines, while an empty text makes none.
    for (std::size_t start = 0; !text.empty() && start <= text.size();) {
        const std::size_t end = std::min(text.find(U'\n', start), text.size());
        Wrap(font, text.substr(start, end - start), limit, lines);
        start = end + 1;
    }
    return lines;
}

/// Without the control characters, which have no glyphs.
std::u32string Printable(std::string_view text) {
    std::u32string characters = Utf8::Decode(text);
    // Tabs have to become spaces before the next step, which would erase them. That step also
    // drops carriage returns, so Windows line ends break once.
    std::ranges::replace(characters, U'\t', U' ');
    std::erase_if(characters, [](char32_t character) { return character < U' ' && character != U'\n'; });
    return characters;
}

float Height(const Font& font, std::size_t lineCount, const TextStyle& style) {
    // Three lines at a spacing of 1.5 take 1 + 2 * 1.5 = 4 line heights. The test for zero also
    // keeps the unsigned subtraction from wrapping round.
    return lineCount == 0
               ? 0
               : font.LineHeight() * style.size * (1 + static_cast<float>(lineCount - 1) * style.lineSpacing);
}

/// The share of the spare room that lies to the left of the text, or below it.
template <class Alignment>
float LeadingShare(Alignment alignment) {
    // Relies on the order of the enumerators: 0, 1 and 2 become 0, 0.5 and 1.
    return static_cast<float>(alignment) / 2;
}

void SetLine(Font& font, Line line, Vec2 pen, float size, std::vector<GlyphQuad>& quads) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        pen.x += KerningBefore(font, line, i) * size;
        // A character without ink adds no quad but still moves the pen.
        if (const GlyphQuad glyph = font.Glyph(line[i]); glyph.rect.width > 0) {
            quads.push_back(
                {Rect::FromCorners(pen + glyph.rect.Min() * size, pen + glyph.rect.Max() * size), glyph.uv});
        }
        pen.x += font.Advance(line[i]) * size;
    }
}

} // namespace

Vec2 Measure(Font& font, std::string_view text, const TextStyle& style, float wrapWidth) {
    const std::u32string characters = Printable(text);
    const std::vector<Line> lines = BreakLines(font, characters, style, wrapWidth);
    float width = 0;
    for (const Line line : lines) {
        width = std::max(width, Width(font, line));
    }
    return {width * style.size, Height(font, lines.size(), style)};
}

std::vector<GlyphQuad> Arrange(Font& font, std::string_view text, const TextStyle& style, const Rect& box) {
    const std::u32string characters = Printable(text);
    const std::vector<Line> lines = BreakLines(font, characters, style, box.width);
    const float height = Height(font, lines.size(), style);
    // Text 4 high in the middle of a box 10 high has its top at 3 + 4 = 7 above the box's bottom.
    // If the text is the taller one, the spare room is negative and the overflow is shared out the
    // same way.
    const float top = box.y + (box.height - height) * LeadingShare(style.vertical) + height;

    std::vector<GlyphQuad> quads;
    // With a line height of 1.2 and capitals of 0.7, the baseline lies 0.95 below the top, which
    // leaves 0.25 above and below the capitals.
    float baseline = top - (font.LineHeight() + font.CapHeight()) / 2 * style.size;
    for (const Line line : lines) {
        const float left = box.x + (box.width - Width(font, line) * style.size) * LeadingShare(style.horizontal);
        SetLine(font, line, {left, baseline}, style.size, quads);
        baseline -= font.LineHeight() * style.lineSpacing * style.size;
    }
    return quads;
}

} // namespace Engine::TextLayout
